// The batch kernels for the sse2 vector width (see batch_kernels.h).
#define EXPR_WIDTH sse2
#include "expr/batch_kernels.h"
