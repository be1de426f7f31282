#include "toolkit/input/ComposeTable.h"

namespace toolkit {

// Windows composes dead keys itself.
void UseAComposeTableForEveryLocale() {}

}  // namespace toolkit
