// System data block files that the host writes itself: those of the blocks
// that came in while the engine had no project folder.
#include "SDBDateien.h"

#include "Dateinamen.h"
#include "WLDDatei.h"
#include "WinText.h"
#include "kolv_d7ed.h"

namespace {

// The engine knows no folder before the first hand-over either.
bool g_bOhneOrdner = true;

} // namespace

void SDBOhneOrdnerSetzen(bool bOhneOrdner) { g_bOhneOrdner = bOhneOrdner; }

bool bSDBOhneOrdner() { return g_bOhneOrdner; }

bool bSDBDateienSchreiben(const std::string& sOrdner, std::string& sFehlerPfad)
{
    std::string sBilder;
    const int iAnzahl = iBausteinDumpErstellen(sBilder);
    if (iAnzahl == iDUMP_OHNE_VERZEICHNIS) {
        sFehlerPfad = ProjektDateiPfad(sOrdner, "D7ED_SDB*.MC7");
        return false;
    }
    for (const auto& [schluessel, sBild] : WLDLadeStand(sBilder)) {
        if (schluessel.first != D7ED_BST_SDB) continue;
        const std::string sPfad =
            ProjektDateiPfad(sOrdner, "D7ED_SDB" + std::to_string(schluessel.second) + ".MC7");
        if (!bDateiAtomarSchreiben(sPfad, sBild)) {
            sFehlerPfad = sPfad;
            return false;
        }
    }
    g_bOhneOrdner = false;
    return true;
}
