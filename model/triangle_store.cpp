// The store's one job, empty at program start.
#include "model/triangle_store.h"

namespace model {

TJob Store;

}  // namespace model
