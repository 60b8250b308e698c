#pragma once
// Shared ground for the equipment tests: an application object (text needs one), the
// synthetic pictures served in place of the artwork, the test tables, and the insertion
// point at (300, 200).

#include <gtest/gtest.h>

#include "SyntheticPictures.h"
#include "TestApp.h"
#include "TestTables.h"
#include "equipment/InsertionPoint.h"
#include "equipment/Pictures.h"
#include "model/PracticeTables.h"
#include "platform/CBitmap.h"
#include "platform/Random.h"

namespace korvo::test {

class EquipmentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureGuiApp();
        InstallSyntheticPictures();
        SetPuntoInsercion(300, 200);
        SRand(1);
    }
    void TearDown() override { ClearPictureOverrides(); }

    PracticeTables tables = TestTables();
};

} // namespace korvo::test
