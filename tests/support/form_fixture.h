// A main window on the fake platform, started as the program starts it.
#pragma once

#include "tests/support/fake_platform.h"
#include "ui/program.h"

#include <gtest/gtest.h>

namespace huemill::testing {

class FormTest : public ::testing::Test {
protected:
    FakePlatform platform;
    Program program { platform, *findCodePage(1252) };
    Application& app = program.app;
    TForm1& form = program.form;
};

} // namespace huemill::testing
