// The fit's double-double passes for the avx512 vector width (see ddpasses_impl.h).
#define FIT_WIDTH avx512
#include "fit/ddpasses_impl.h"
