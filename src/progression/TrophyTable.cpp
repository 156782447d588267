/*
 * Maps each trophy kind to its threshold and texts through one table indexed by the kind's value.
 * Row 0 is an empty fallback for any value outside 1..kTrophyKinds. The rows must stay in the
 * order of the TTrophyKind values, because the manager reads a kind's threshold, and the announcer
 * and tooltip read its texts, by that value alone.
 */
#include "TrophyTable.h"

namespace {

// One row per kind: the number to reach, then the title, the two announcement lines and the two
// tooltip lines.
struct TTrophyRow {
    // Compared with >=, so 20 gold medals earn row 1's kind exactly at the twentieth. In rows 17
    // and 18 it is a decoration percent (41 and 100). It is 0 in the rows for condition kinds,
    // which become due without any comparison.
    int Threshold;
    // Every text is a string literal, so a reference returned by TrophyText stays valid for the
    // whole run.
    TTrophyText Text;
};

// The umlauts are split from a following letter that would read as a hex digit.
const TTrophyRow kTrophies[kTrophyKinds + 1] = {
    {0, {"", {"", ""}, {"", ""}}},
    {20,
     {"- MEDAILLEN-SAMMLER -", {"Du hast 20 Goldmedaillen", "eingesammelt."}, {"Sammle 20 Goldmedaillen ein.", ""}}},
    {50,
     {"- MEDAILLEN-SAMMLER -", {"Du hast 50 Goldmedaillen", "eingesammelt."}, {"Sammle 50 Goldmedaillen ein.", ""}}},
    {0,
     {"- GOLDINSEL -", {"Du hast alle Goldm\xFCnzen auf der", "Tropischen Insel eingesammelt."},
      {"Sammle alle Goldm\xFCnzen auf", "der Tropischen Insel ein."}}},
    {0,
     {"- GOLDINSEL -", {"Du hast alle Goldm\xFCnzen auf der", "Regenbogen Insel eingesammelt."},
      {"Sammle alle Goldm\xFCnzen auf", "der Regenbogen Insel ein."}}},
    {0,
     {"- GOLDINSEL -", {"Du hast alle Goldm\xFCnzen auf der", "Dschungel Insel eingesammelt."},
      {"Sammle alle Goldm\xFCnzen auf", "der Dschungel Insel ein."}}},
    {0,
     {"- GOLDINSEL -", {"Du hast alle Goldm\xFCnzen auf der", "Blumen Insel eingesammelt."},
      {"Sammle alle Goldm\xFCnzen auf", "der Blumen Insel ein."}}},
    {0,
     {"- GOLDINSEL -", {"Du hast alle Goldm\xFCnzen auf der", "Fantasia Insel eingesammelt."},
      {"Sammle alle Goldm\xFCnzen auf", "der Fantasia Insel ein."}}},
    {0,
     {"- K\xD6NIG DES GOLDES -", {"Du hast alle Goldm\xFCnzen auf", "allen Inseln eingesammelt."},
      {"Sammle alle Goldm\xFCnzen auf", "allen Inseln ein."}}},
    {30, {"- BLUMENSUCHER -", {"Du hast 30 versteckte", "Blumen gefunden!"}, {"Finde 30 versteckte Blumen.", ""}}},
    {150,
     {"- KACHEL-R\xC4UMER -", {"Du hast 150 Kacheln", "abger\xE4umt."}, {"R\xE4ume 150 Kacheln ab.", ""}}},
    {500,
     {"- FR\xDC" "CHTEWERFER -", {"Du hast 500 Fr\xFC" "chte", "eingesammelt."}, {"Sammle 500 Fr\xFC" "chte ein.", ""}}},
    {10000,
     {"- ERNTE-EXPERTE -", {"Du hast 10.000 Fr\xFC" "chte", "eingesammelt."},
      {"Sammle 10.000 Fr\xFC" "chte ein.", ""}}},
    {25000, {"- PUNKTESAMMLER -", {"Du hast 25.000 Punkte erreicht.", ""}, {"Erreiche 25.000 Punkte.", ""}}},
    {75000, {"- PUNKTESAMMLER -", {"Du hast 75.000 Punkte erreicht.", ""}, {"Erreiche 75.000 Punkte.", ""}}},
    {40, {"- SPINNENJ\xC4GER -", {"Du hast 40 Spinnen verjagt.", ""}, {"Verjage 40 Spinnen.", ""}}},
    {100, {"- WURMJ\xC4GER -", {"Du hast 100 W\xFCrmer verjagt.", ""}, {"Verjage 100 W\xFCrmer.", ""}}},
    {41,
     {"- EXZELLENTE INSEL -", {"Du hast den Exzellent-Status auf", "Elowas Insel erreicht."},
      {"Erreiche den Exzellent-Status", "auf der Insel von Elowa."}}},
    {100,
     {"- PERFEKTE INSEL -", {"Du hast den Perfekt-Status auf", "Elowas Insel erreicht."},
      {"Erreiche den Perfekt-Status", "auf der Insel von Elowa."}}},
    {0,
     {"- ECHTES ABENTEUER -", {"Du hast jedes Level im", "Spiel vollendet."},
      {"Vollende jedes Level im Spiel.", ""}}},
    {500, {"- SPINNENJ\xC4GER -", {"Du hast 500 Spinnen verjagt.", ""}, {"Verjage 500 Spinnen.", ""}}},
};

}  // namespace

const TTrophyText& TrophyText(int kind)
{
    // Kinds out of range get row 0, whose texts are empty strings and never null, so callers can
    // pass them to strlen.
    return kTrophies[IsTrophyKind(kind) ? kind : 0].Text;
}

int TrophyThreshold(int kind)
{
    // Row 0 gives 0 for any value that is not a kind.
    return kTrophies[IsTrophyKind(kind) ? kind : 0].Threshold;
}
