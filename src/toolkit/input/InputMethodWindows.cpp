#include "toolkit/input/InputMethod.h"

namespace toolkit {

// Windows's keyboard layouts compose their own dead keys.
void ChooseInputMethod() {}

}  // namespace toolkit
