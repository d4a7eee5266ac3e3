#include "table/listings.h"
