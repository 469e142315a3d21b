// System data block files that the host writes itself: those of the blocks
// that came in while the engine had no project folder.
#include "SDBDateien.h"

#include <cstdint>

#include "Dateinamen.h"
#include "WLDDatei.h"
#include "WinText.h"
#include "kolv_d7ed.h"

namespace {

// The engine knows no folder before the first hand-over either.
bool g_bOhneOrdner = true;

uint32_t DoppelWort(const unsigned char* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

} // namespace

void SDBOhneOrdnerSetzen(bool bOhneOrdner) { g_bOhneOrdner = bOhneOrdner; }

bool bSDBOhneOrdner() { return g_bOhneOrdner; }

bool bSDBDateienSchreiben(const std::string& sOrdner, std::string& sFehlerPfad)
{
    // The dump holds every block as its header's length of image bytes.
    std::string sBilder;
    const int iAnzahl = iBausteinDumpErstellen(sBilder);
    if (iAnzahl == iDUMP_OHNE_VERZEICHNIS) {
        sFehlerPfad = ProjektDateiPfad(sOrdner, "D7ED_SDB*.MC7");
        return false;
    }
    const auto* p = reinterpret_cast<const unsigned char*>(sBilder.data());
    for (std::size_t i = 0; i + D7ED_BST_KOPF_LAENGE <= sBilder.size();) {
        const uint32_t dwLaenge = DoppelWort(p + i + 8);
        if (p[i + 5] == D7ED_BST_SDB) {
            const unsigned uNr = (unsigned(p[i + 6]) << 8) | p[i + 7];
            const std::string sPfad = ProjektDateiPfad(sOrdner, "D7ED_SDB" + std::to_string(uNr) + ".MC7");
            if (!bDateiAtomarSchreiben(sPfad, sBilder.substr(i, dwLaenge))) {
                sFehlerPfad = sPfad;
                return false;
            }
        }
        i += dwLaenge;
    }
    g_bOhneOrdner = false;
    return true;
}
