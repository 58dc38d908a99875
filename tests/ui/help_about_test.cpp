// The help and about windows on the offscreen platform.
#include <gtest/gtest.h>

#include "ui/ufrmAide.h"
#include "ui/ufrmApropos.h"
#include "window_fixture.h"
