// Letter notation: the cardinal letters of azimuths, the conversion of Aki
// rakes to letters by the table of bands, and back again through an
// independent reading of the letters as a slip direction.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/fixed_text.hpp"
#include "faults/letters.hpp"
#include "faults_support.hpp"

namespace vuk {
namespace {

class Letters : public test::Geometry {};

std::string letter_of(float az) {
    FText<1> l;
    azd2cp0(l, az);
    return l.str();
}

TEST_F(Letters, CardinalLetterOfAnAzimuth) {
    const struct {
        float az;
        const char* letter;
    } cases[] = {{0, "N"},   {44.9f, "N"},  {45, "E"},  {134.9f, "E"}, {135, "S"},  {225, "W"},  {314.9f, "W"},
                 {315, "N"}, {360, "N"},    {720, "N"}, {-45, "N"},    {-46, "W"},  {-90, "W"},  {405, "E"}};
    for (const auto& c : cases) EXPECT_EQ(letter_of(c.az), c.letter) << c.az;
}

struct Letter {
    std::string dip, rake, type;
    float rakeout;
};

Letter letters_of(float strike, float dip, float rake) {
    FText<1> dl, rl, tl;
    float r = rake;
    ak2etd(dl, r, rl, tl, strike, dip, r);  // one variable for rake in and out, as the writer passes it
    return {dl.str(), rl.str(), tl.str(), r};
}

TEST_F(Letters, AkiRakeToLettersByBand) {
    const struct {
        float strike, rake;
        const char *dip, *rakel, *type;
        float out;
    } cases[] = {
        {0, -90, "E", "N", "N", 90},  {0, 90, "E", "N", "I", 90},   {0, 0, "E", "S", "S", 0},
        {0, 180, "E", "N", "D", 0},   {0, -180, "E", "N", "D", 0},  {0, 270, "E", "N", "N", 90},
        {30, -135, "E", "S", "N", 45}, {30, -45, "E", "N", "S", 45}, {30, 45, "E", "S", "I", 45},
        {30, 135, "E", "N", "D", 45}, {30, -136, "E", "S", "D", 44}, {30, 134, "E", "N", "I", 46},
        {100, -100, "S", "W", "N", 80}, {200, 10, "W", "N", "S", 10},
    };
    for (const auto& c : cases) {
        const Letter l = letters_of(c.strike, 50, c.rake);
        EXPECT_EQ(l.dip, c.dip) << c.strike << " " << c.rake;
        EXPECT_EQ(l.rake, c.rakel) << c.strike << " " << c.rake;
        EXPECT_EQ(l.type, c.type) << c.strike << " " << c.rake;
        EXPECT_NEAR(l.rakeout, c.out, 1e-4) << c.strike << " " << c.rake;
    }
}

TEST_F(Letters, LettersReadBackToTheAkiRake) {
    for (float strike : {0.0f, 30.0f, 95.0f, 181.0f, 270.0f, 344.0f})
        for (float dip : {30.0f, 60.0f, 89.0f})
            for (int k = -35; k <= 36; ++k) {
                const float rake = 5.0f * static_cast<float>(k);
                if (std::fmod(std::fabs(rake), 90.0f) == 0.0f && rake != 0.0f && std::fabs(rake) != 180.0f)
                    continue;  // pure dip slip: the line has no end towards which it plunges more than another
                const Letter l = letters_of(strike, dip, rake);
                EXPECT_GE(l.rakeout, 0.0f);
                EXPECT_LE(l.rakeout, 90.0f);
                const test::LetterFault lf{l.dip, l.rake, l.type, l.rakeout};
                EXPECT_LT(test::angle_gap(test::aki_from_letters(strike, dip, lf), rake), 1e-3)
                    << strike << " " << dip << " " << rake << ": " << l.dip << l.rake << l.type << l.rakeout;
            }
}

}  // namespace
}  // namespace vuk
