#include "cli/BenchPositions.h"

namespace zelor::cli {

// Positions reached by playing the best move of a seeded draw of tiles on the
// English list, with racks drawn from a standard bag; '.' empty, capitals
// tiles, small letters blanks.
const std::vector<BenchPosition>& BuiltInBenchPositions() {
    static const std::vector<BenchPosition> Positions{
        {"game7_move10",
         ".............EF\n"
         ".............MU\n"
         "..............T\n"
         "...........RONZ\n"
         "..........N...E\n"
         ".......CARANNAS\n"
         "......COKED....\n"
         ".......PATIBLE.\n"
         "..........R.I..\n"
         "............V..\n"
         "............Y..\n"
         "...........YE..\n"
         "...........ER..\n"
         "...........A...\n"
         "..........THRIP\n",
         {"EEIORWW", "GMPVYZ?", "GJOTX??", "BEEIINOOPQSUVWY", "AEEMPTV", "DINOTW?", "EILYZ??",
          "AEEEEFIIIIMNNRY"}},
        {"game7_move18",
         ".............EF\n"
         ".............MU\n"
         "..........JUN.T\n"
         "...QI......RONZ\n"
         ".VEINOUs..N...E\n"
         ".......CARANNAS\n"
         "......COKED....\n"
         ".......PATIBLE.\n"
         "..........R.I..\n"
         "............V..\n"
         "............Y..\n"
         "...........YEW.\n"
         "......LIMO.ERA.\n"
         "...GOX..OHIA.D.\n"
         "....FUGIO.THRIP\n",
         {"AGIORVZ", "DINSST?", "EFFKO??", "EEEGIILLOOSSTVV", "ADEIRUU", "ACEENV?", "BEFFI??",
          "BEFGHIINNOOPSTU"}},
        {"game11_move8",
         "...............\n"
         ".............T.\n"
         ".............A.\n"
         ".............FY\n"
         ".............IO\n"
         ".......FAZE..AW\n"
         ".........ICE..E\n"
         ".......hONORERS\n"
         "..........T....\n"
         "..........Y....\n"
         "..........P....\n"
         "....STAPELIA...\n"
         "......WIN.C....\n"
         "...............\n"
         "...............\n",
         {"CEGPRTW", "EEELOO?", "EIJUY??", "AABDDEFLOQRTUWX", "CEFOOST", "CDEERW?", "DRSSS??",
          "AAADDEHIQRSSTTU"}},
        {"game11_move14",
         "...............\n"
         ".............T.\n"
         "............JA.\n"
         "..........GOOFY\n"
         "....AXOID....IO\n"
         ".......FAZE..AW\n"
         ".........ICE..E\n"
         ".......hONORERS\n"
         "........HETES..\n"
         "..........Y....\n"
         "RAINOUt...P....\n"
         "....STAPELIA...\n"
         "......WIN.C....\n"
         ".....GAUDS.....\n"
         "...............\n",
         {"EERSTUW", "EHIOOW?", "ENNTV??", "EEEEEIJLMNNRSUY", "AADINUU", "AENOTY?", "EOORS??",
          "AAADEEGIINORSTW"}},
        {"game23_move12",
         "...............\n"
         "...............\n"
         "...............\n"
         "...............\n"
         "...............\n"
         "...............\n"
         "..J.DELPH......\n"
         ".RoBINIA.CITOLE\n"
         "..A........R...\n"
         "..N..Q....GO...\n"
         "..N..u....OI...\n"
         "..ED.O....AL...\n"
         "..SO.T..MAFIC..\n"
         "...ZOAEAE..T...\n"
         "NAVY...INKLE...\n",
         {"AEEGIIO", "EKNOOS?", "ADEIK??", "AACDEFHINNOQTTV", "DEENRRS", "EHNRUV?", "ADFOZ??",
          "EEGHIJLMNPRRRTZ"}},
        {"game31_move16",
         "GOTH...N.....B.\n"
         ".I.....E....QIS\n"
         ".KY...OAF..RIDE\n"
         "..SCRUMPED.ENEW\n"
         "..A......AYUS.A\n"
         "..M....PAWAS..G\n"
         "..E...FEZ.REX.E\n"
         ".......LOUED..s\n"
         "......VANT.....\n"
         "...............\n"
         "...............\n"
         "...............\n"
         "...............\n"
         "...............\n"
         "...............\n",
         {"DILMNTZ", "FFIJOO?", "FINOR??", "AEEGGILMOOQTTUU", "EIIPTUZ", "CEHOOS?", "GILOT??",
          "AACEEIKLOSTUWXY"}},
    };
    return Positions;
}

}  // namespace zelor::cli
