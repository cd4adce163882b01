// The four text forms of numbers that the user sees and types.
#pragma once

#include "model/decimal_separator.h"
#include "model/integer_text.h"
#include "model/real_format.h"
#include "model/real_parse.h"
