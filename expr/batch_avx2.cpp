// The batch kernels for the avx2 vector width (see batch_kernels.h).
#define EXPR_WIDTH avx2
#include "expr/batch_kernels.h"
