// The end-to-end tests' input scripts: what each step becomes, and a clear message naming
// the file and line for a step that makes no sense, before the game starts.
#include "platform/InputScript.h"
#include "platform/PlatformError.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(InputScript, StepsBecomeEventsInOrder)
{
    // The comment line and the end-of-line comment produce no steps, but they still count when
    // lines are numbered.
    const std::vector<TScriptStep> steps = ParseInputScript(
        "# first start\n"
        "scene gsSplash 30\n"
        "click 400 300   # anywhere\n"
        "click 5 6 until gsMenu 9\n"
        "text J\xC3\xBCrgen \n"
        "key Return\n"
        "wait 250\n"
        "frames 33\n"
        "focus lost\n"
        "close\n",
        "walk.txt");
    using K = TScriptStep;
    // One click becomes five steps: move, press, wait, release and another wait. Every other line
    // becomes a single step, which gives 13 in all.
    const std::vector<K::TKind> kinds = {K::Scene, K::Move, K::Press, K::Wait,      K::Release, K::Wait,
                                         K::ClickUntil, K::Text, K::Key, K::Wait, K::Frames, K::FocusLost, K::Close};
    ASSERT_EQ(steps.size(), kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(steps[i].Kind, kinds[i]) << "step " << i;
    EXPECT_EQ(steps[0].Word, "gsSplash");
    EXPECT_EQ(steps[0].Seconds, 30);
    EXPECT_EQ(steps[2].X, 400);
    EXPECT_EQ(steps[2].Y, 300);
    EXPECT_EQ(steps[2].Line, 3);
    EXPECT_EQ(steps[6].Word, "gsMenu");
    EXPECT_EQ(steps[6].X, 5);
    EXPECT_EQ(steps[6].Seconds, 9);
    // The trailing space is trimmed from the text, while the non-ASCII bytes are kept exactly as
    // given.
    EXPECT_EQ(steps[7].Word, "J\xC3\xBCrgen");
    EXPECT_EQ(steps[8].Word, "Return");
    // Wait and frames keep their number in X.
    EXPECT_EQ(steps[9].X, 250);
    EXPECT_EQ(steps[10].X, 33);
}

TEST(InputScript, ARepeatAndItsEndPointAtEachOther)
{
    // Parsing yields frames as 0, repeat as 1, the click's five steps as 2 to 6, frames as 7, end
    // as 8 and scene as 9.
    const std::vector<TScriptStep> steps =
        ParseInputScript("frames 1\nrepeat until gsRoundClear 300\n  click 1 2\n  frames 3\nend\nscene gsStageResult\n",
                         "walk.txt");
    ASSERT_EQ(steps.size(), 10u);
    EXPECT_EQ(steps[1].Kind, TScriptStep::RepeatUntil);
    EXPECT_EQ(steps[1].Word, "gsRoundClear");
    EXPECT_EQ(steps[1].Seconds, 300);
    EXPECT_EQ(steps[8].Kind, TScriptStep::RepeatEnd);
    // The repeat and its end hold each other's index in X: 8 at the repeat and 1 at the end.
    EXPECT_EQ(steps[1].X, 8);   // where the repeat is left for
    EXPECT_EQ(steps[8].X, 1);   // where it goes round to
    EXPECT_EQ(steps[9].Kind, TScriptStep::Scene);
}

TEST(InputScript, AStepThatMakesNoSenseNamesFileAndLine)
{
    const struct {
        const char* Script;
        const char* Message;
    } cases[] = {
        {"click 800 10", "walk.txt: line 1: click needs a position"},
        {"wait 5\npress 10", "walk.txt: line 2: press needs a position"},
        {"key F13", "line 1: unknown key 'F13'"},
        {"text   ", "line 1: text needs characters"},
        {"wait -3", "line 1: wait needs milliseconds"},
        {"frames 0", "line 1: frames needs a positive number"},
        {"scene gsMenu 0", "line 1: scene needs a positive number"},
        {"focus away", "line 1: focus is lost or gained"},
        {"\n\njump 1 2", "line 3: unknown step 'jump'"},
        {"repeat gsMenu", "line 1: repeat until SCENE"},
        {"repeat until gsMenu -1\nend", "line 1: until needs a positive number"},
        {"frames 5\nrepeat until gsMenu\nclick 1 2", "line 2: repeat without end"},
        {"repeat until gsMenu\nrepeat until gsMap\nend\nend", "line 2: repeats do not nest"},
        {"frames 5\nend", "line 2: end without repeat"},
        {"click 1 2 when gsMenu", "line 1: click X Y until SCENE"},
    };
    // Every script must throw TFileError. None may be accepted.
    for (const auto& c : cases) {
        try {
            ParseInputScript(c.Script, "walk.txt");
            ADD_FAILURE() << "accepted: " << c.Script;
        } catch (const TFileError& error) {
            EXPECT_NE(std::string(error.what()).find(c.Message), std::string::npos) << error.what();
        }
    }
}

}  // namespace
