// The batch kernels for the avx512 vector width (see batch_kernels.h).
#define EXPR_WIDTH avx512
#include "expr/batch_kernels.h"
