// The fit's double-double passes for the avx2 vector width (see ddpasses_impl.h).
#define FIT_WIDTH avx2
#include "fit/ddpasses_impl.h"
