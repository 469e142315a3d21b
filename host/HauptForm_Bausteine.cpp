// The block dump "Startup.wld" beside the panel file: written at each
// switch to EDITOR and before another panel takes the engine over, loaded
// when the panel opens. The engine's blocks belong to the project that was
// open when they came in.
#include "HauptForm.h"

#include <fstream>
#include <iterator>

#include "Maske.h"
#include "Meldungen.h"
#include "PoolText.h"
#include "Programm.h"
#include "WLDDatei.h"
#include "WinText.h"
#include "harlenzutils40.h"

namespace {

std::string DateiInhalt(const std::string& sPfad)
{
    std::ifstream f(sPfad, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// Question 6760 with the singular where a count is 1.
std::string TeilDumpFrage(const std::string& sPfad, int iImFile, int iImEngine)
{
    if (iImFile == 1 && iImEngine == 1) return PoolTextFormat(6882, "%s", sPfad.c_str());
    if (iImFile == 1) return PoolTextFormat(6880, "%s%d", sPfad.c_str(), iImEngine);
    if (iImEngine == 1) return PoolTextFormat(6881, "%s%d", sPfad.c_str(), iImFile);
    return PoolTextFormat(6760, "%s%d%d", sPfad.c_str(), iImFile, iImEngine);
}

// The blocks of a dump (sInhalt) that the file's bytes (sDatei) do not
// hold with the same bytes where a load of the file would give them.
int iFehlendeBausteine(const std::string& sInhalt, const std::string& sDatei)
{
    const auto datei = WLDLadeStand(sDatei);
    int iFehlend = 0;
    for (const auto& [schluessel, sBild] : WLDLadeStand(sInhalt)) {
        const auto it = datei.find(schluessel);
        if (it == datei.end() || it->second != sBild) ++iFehlend;
    }
    return iFehlend;
}

// A dump that could not be written (sGrund names the file and the cause)
// before the engine's blocks are dropped: true when the user goes on
// without the iFehlend blocks the file lacks (-1: not known which).
bool bOhneBausteineWeiter(const std::string& sGrund, int iFehlend)
{
    std::string sFrage;
    if (iFehlend < 0)
        sFrage = PoolTextFormat(6942, "%s", sGrund.c_str());
    else if (iFehlend == 1)
        sFrage = PoolTextFormat(6941, "%s", sGrund.c_str());
    else
        sFrage = PoolTextFormat(6940, "%s%d", sGrund.c_str(), iFehlend);
    return iJaNeinAbbruchFrage(sFrage) == 6;
}

// False when blocks came into the engine or went since sInhalt was made:
// a question stays open while the engine takes blocks, and its count no
// longer tells what would be dropped.
bool bEngineHaeltNoch(const std::string& sInhalt)
{
    std::string sJetzt;
    iBausteinDumpErstellen(sJetzt);
    return sJetzt == sInhalt;
}

} // namespace

bool THauptformular::bTeilDumpImEngine() const
{
    return bDumpTeilweiseGeladen && uDumpTeilweiseStand == uBausteinErsetzungen();
}

std::string THauptformular::DumpPfad() const
{
    std::string sOrdner(MaskeFile.size() + 1, '\0');
    U_FilenameVonPfadEntfernen(sOrdner.data(), MaskeFile.c_str());
    sOrdner.resize(std::char_traits<char>::length(sOrdner.c_str()));
    // A dump copied from Windows under another letter case is the one
    // replaced, so no second file appears beside it.
    return ProjektDateiPfad(sOrdner, "Startup.wld");
}

int THauptformular::iBausteineOhneDump(const std::string& sAuch) const
{
    std::string sInhalt;
    if (iBausteinDumpErstellen(sInhalt) < 0) return 0;
    const auto auch = WLDLadeStand(sAuch);
    std::string sOhne;
    for (const auto& [schluessel, sBild] : WLDLadeStand(sInhalt)) {
        const auto it = auch.find(schluessel);
        if (it == auch.end() || it->second != sBild) sOhne += sBild;
    }
    return iFehlendeBausteine(sOhne, U_DateiVorhanden(MaskeFile.c_str()) ? DateiInhalt(DumpPfad()) : "");
}

bool THauptformular::DumpSchreiben(bool bNurWennAnders)
{
    // After this dump the engine's blocks are dropped (another panel, the
    // close): where it cannot be written the user decides, no box alone.
    const bool bVorVerlust = bNurWennAnders || bSchliessDumpLaeuft;
    if (!U_DateiVorhanden(MaskeFile.c_str())) {
        // No dump without a panel file, so every block the engine holds
        // would go (a panel never saved, or its file removed meanwhile).
        if (!bVorVerlust) return true;
        std::string sInhalt;
        const int iAnzahl = iBausteinDumpErstellen(sInhalt);
        if (iAnzahl == iDUMP_LEER) return true;
        if (!bOhneBausteineWeiter(PoolText(6947), iAnzahl < 0 ? -1 : static_cast<int>(WLDLadeStand(sInhalt).size())))
            return false;
        // Asked again about what came in while the question was open.
        return iAnzahl < 0 || bEngineHaeltNoch(sInhalt) || DumpSchreiben(bNurWennAnders);
    }
    const std::string sPfad = DumpPfad();

    std::string sInhalt;
    const int iAnzahl = iBausteinDumpErstellen(sInhalt);
    if (iAnzahl == iDUMP_OHNE_VERZEICHNIS) {
        const std::string sGrund = PoolTextFormat(6753, "%s", sPfad.c_str());
        if (bVorVerlust) return bOhneBausteineWeiter(sGrund, -1);
        InfoMeldung(sGrund);
        return true;
    }
    // An empty engine leaves the last dump as it is.
    if (iAnzahl < 0) return true;
    const std::string sDatei = DateiInhalt(sPfad);
    if (bNurWennAnders) {
        // A file made elsewhere keeps its order and the records the engine
        // does not load while the engine holds what the file gives it.
        if (WLDLadeStand(sInhalt) == WLDLadeStand(sDatei)) return true;
        // Nor is a file touched whose load was cut short while the engine
        // holds just what that load left in it: the file is still the
        // whole, whatever cut the load.
        if (bTeilDumpImEngine() && sInhalt == sTeilGeladen) return true;
    }
    // The engine holds only what a load cut short took of this file: the
    // blocks after that point live in the file alone.
    if (bTeilDumpImEngine()) {
        const int iImFile = iWLDBausteineZaehlen(sPfad);
        if (iImFile > 0) {
            const int iAntwort = iJaNeinAbbruchFrage(TeilDumpFrage(sPfad, iImFile, iAnzahl));
            // The answer was about the blocks the question counted.
            if ((iAntwort == 6 || iAntwort == 7) && bVorVerlust && !bEngineHaeltNoch(sInhalt))
                return DumpSchreiben(bNurWennAnders);
            if (iAntwort != 6) {
                StatusTextSetzen(iPanelMeldung, PoolTextAnzahl(6761, 6883, iImFile).c_str());
                return iAntwort == 7;
            }
        }
    }
    // Written beside the old dump and renamed over it: a crash or a full
    // disk keeps the last good one.
    bool bAngelegt = false;
    if (!bDateiAtomarSchreiben(sPfad, sInhalt, bAngelegt)) {
        const std::string sGrund = PoolTextFormat(bAngelegt ? 1323 : 1322, "%s", sPfad.c_str());
        // Blocks the file holds anyway are not lost: the box alone.
        const int iFehlend = bVorVerlust ? iFehlendeBausteine(sInhalt, sDatei) : 0;
        if (iFehlend > 0)
            return bOhneBausteineWeiter(sGrund, iFehlend) &&
                   (bEngineHaeltNoch(sInhalt) || DumpSchreiben(bNurWennAnders));
        InfoMeldung(sGrund);
        return true;
    }
    // The file now holds what the engine holds.
    bDumpTeilweiseGeladen = false;
    sTeilGeladen.clear();
    // What a dump killed half way left beside the file.
    VerwaisteTempDateienEntfernen(sPfad);
    StatusTextSetzen(iPanelMeldung, PoolTextAnzahl(1324, 6943, iAnzahl).c_str());
    return true;
}

bool THauptformular::StartupWldSchreiben() { return DumpSchreiben(false); }

bool THauptformular::BausteineVorMaskenwechselSichern()
{
    // The next panel empties the engine: blocks that came in since are kept.
    return DumpSchreiben(true);
}

bool THauptformular::BausteineFuerNeueMaskeAbgeben()
{
    if (!BausteineVorMaskenwechselSichern()) return false;
    AlleBausteineLoeschen();
    bDumpTeilweiseGeladen = false;
    sTeilGeladen.clear();
    return true;
}

void THauptformular::ProjektBausteineLaden()
{
    // The engine's blocks belong to the panel before, dumped by its opener.
    AlleBausteineLoeschen();
    bDumpTeilweiseGeladen = false;
    sTeilGeladen.clear();
    const std::string sDump = DateiImOrdner(cMaskenVerzeichnis, "Startup.wld");
    if (!BausteineRestaurieren || sDump.empty() || U_GetFileSizeBytes(sDump.c_str()) <= 10) return;
    TWLDLadung ladung;
    // One box names the file and what follows; the loader's own would only
    // come before it.
    ladung.bOhneAblehnungsMeldung = true;
    // A block too long to load leaves the blocks behind it in the file
    // alone: a dump must not replace them without a question.
    ladung.bZuLangIstSchnitt = true;
    int iAnzahl = 0;
    // The time limit before the first block leaves the file whole, loaded
    // in part (none of it): the loader has told it.
    if (!bWLDDateiLaden(sDump, iAnzahl, &ladung) && !ladung.bVorzeitigBeendet) {
        // A file that changed under the load leaves a part behind.
        AlleBausteineLoeschen();
        FehlerMeldung(PoolTextFormat(6752, "%s", sDump.c_str()));
        return;
    }
    if (ladung.bVorzeitigBeendet) {
        bDumpTeilweiseGeladen = true;
        uDumpTeilweiseStand = uBausteinErsetzungen();
        // What the load left in the engine, as a dump would write it.
        iBausteinDumpErstellen(sTeilGeladen);
    }
}
