#include "core/settings.h"
#include "core/folders.h"
#include <gtest/gtest.h>
