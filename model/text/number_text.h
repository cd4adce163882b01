// The four text forms of numbers that the user sees and types.
#pragma once

#include "model/text/decimal_separator.h"
#include "model/text/integer_text.h"
#include "model/text/real_format.h"
#include "model/text/real_parse.h"
