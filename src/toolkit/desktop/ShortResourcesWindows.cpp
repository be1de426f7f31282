#include "toolkit/desktop/ShortResources.h"

namespace toolkit {

// Windows draws on every screen it offers and reports memory in its own way.
void EndWhereResourcesFallShort() {}
void EndIfMemoryIsShort() {}

}  // namespace toolkit
