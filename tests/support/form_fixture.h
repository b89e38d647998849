// A main window on the fake platform, with the application title set as start-up sets it.
#pragma once

#include "tests/support/fake_platform.h"
#include "ui/tform1.h"
#include "ui/toolkit/application.h"

#include <gtest/gtest.h>

namespace huemill::testing {

class FormTest : public ::testing::Test {
protected:
    FormTest() { app.setTitle("Huemill - Final Beta"); }

    FakePlatform platform;
    Application app { platform };
    TForm1 form { app };
};

} // namespace huemill::testing
