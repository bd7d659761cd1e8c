#include "menus/Logo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace
{
// The splash stepped at 60 frames a second up to just before the game starts (the
// end of the second fade-out loads the menus, which is not this test's matter).
TEST(Logo, EachLogoFadesInStaysASecondAndFadesOutWithoutAJump)
{
    Logo logo;
    constexpr float kFrame = 1.f / 60.f;
    const int framesBeforeStart =
        static_cast<int>((4.f * Logo::kFadeDuration + 2.f * Logo::kHoldDuration) / kFrame) - 6;
    struct Shown
    {
        int phase;
        int alpha;
    };
    std::vector<Shown> shown;
    for (int i = 0; i < framesBeforeStart; ++i)
    {
        logo.update(kFrame);
        shown.push_back({logo.phase(), logo.shownLogo().getColor().a});
    }
    ASSERT_EQ(shown.back().phase, 3) << "the splash runs late";

    // A frame moves a fade by 255 / 120 of the alpha: never more than a few units.
    for (std::size_t i = 1; i < shown.size(); ++i)
        if (shown[i].phase == shown[i - 1].phase || shown[i].phase % 2 == 1)
            ASSERT_LE(std::abs(shown[i].alpha - shown[i - 1].alpha), 4)
                << "frame " << i << ", phase " << shown[i].phase << ": " << shown[i - 1].alpha << " to "
                << shown[i].alpha;

    // Each logo stays whole for a second of frames between its fades.
    for (int phase : {0, 2})
    {
        int whole = 0;
        for (const Shown& s : shown)
            whole += s.phase == phase && s.alpha == 255;
        EXPECT_NEAR(whole, 60, 2) << "phase " << phase;
    }
}
} // namespace
