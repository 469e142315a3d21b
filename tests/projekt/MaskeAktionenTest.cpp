// The file actions of the main window: first save, save as, open, new, the
// save-changes query, copy and paste, and writes that fail.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QToolBar>

#include <csignal>
#include <dlfcn.h>
#include <filesystem>
#include <set>
#include <sys/resource.h>
#include <utility>

#include "Einstellungen.h"
#include "HauptForm.h"
#include "Maske.h"
#include "MyObj.h"
#include "PoolText.h"
#include "ProjektTestHilfe.h"
#include "Programm.h"
#include "WinDialoge.h"
#include "kolv_d7ed.h"

namespace fs = std::filesystem;
using namespace projekttest;

// Set: the next file copy first makes this folder, as another program would while Save as copies.
static fs::path g_pfErscheint;
// The mark of a Save as's hidden folder, and the copies made into a folder without it.
static const char* const pcMarke = ".werdender-ordner";
static int g_iOhneMarke = 0;
extern "C" bool U_DateiKopieren(const char* pcZiel, const char* pcQuelle)
{
    static auto echt = reinterpret_cast<bool (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "U_DateiKopieren"));
    if (!g_pfErscheint.empty()) fs::create_directory(std::exchange(g_pfErscheint, {}));
    g_iOhneMarke += !fs::is_regular_file(fs::path(pcZiel).parent_path() / pcMarke);
    return echt(pcZiel, pcQuelle);
}

namespace {

TMyObj* LED_(THauptformular* pForm, int iAdr, int iX)
{
    auto* p = new TMyObj(pForm, LED, iX, 50, 0, 0);
    p->Op = 'A';
    p->Adr = static_cast<uint16_t>(iAdr);
    pForm->Objekte[pForm->iAnzahlObjekte++] = p;
    return p;
}

int Anzahl(const std::vector<TMeldung>& v, const std::string& sText)
{
    int n = 0;
    for (const TMeldung& m : v) n += m.sText == sText;
    return n;
}

struct AktionTest : ::testing::Test {
    Umgebung u;
    THauptformular* pForm = nullptr;
    void SetUp() override
    {
        pForm = FensterOhneStart();
        u.Meldungen.clear();
    }
    void TearDown() override { FensterWeg(pForm); }
    // Saves the current panel for the first time under that name.
    std::string ErstesSpeichern(const std::string& sName)
    {
        EingabenVorgeben({sName});
        pForm->aDatei_SpeichernExecute();
        return MaskeFile;
    }
};

} // namespace

TEST_F(AktionTest, FirstSaveAsksForANameAndCreatesTheProjectFolder)
{
    LED_(pForm, 1, 10);
    pForm->SetMaskeGeaendert(true);
    // Blanks only: asked again; then the name loses blanks and extension.
    EingabenVorgeben({"   ", " Linie 2.maske_ini "});
    pForm->aDatei_SpeichernExecute();
    const fs::path pfOrdner = u.pfProjekte / "Linie 2";
    EXPECT_EQ(MaskeFile, (pfOrdner / "Linie 2.maske_ini").string());
    EXPECT_EQ(cMaskenVerzeichnis, pfOrdner.string() + "/");
    EXPECT_TRUE(fs::exists(pfOrdner / "Linie 2.maske_ini"));
    EXPECT_TRUE(fs::exists(pfOrdner / "PLC.DAT"));
    EXPECT_FALSE(pForm->bMaskeGeaendert);
    EXPECT_NE(pForm->windowTitle().toStdString().find("[Linie 2.maske_ini]"), std::string::npos);
    EXPECT_TRUE(u.Meldungen.empty()) << u.MeldungsTexte();

    // A name whose folder exists is refused (text 1320) and asked again.
    pForm->MaskeLoeschen();
    EXPECT_NE(pForm->windowTitle().toStdString().find("[" + PoolText(6861) + "]"), std::string::npos);
    EingabenVorgeben({"Linie 2", "Linie 3"});
    pForm->aDatei_SpeichernExecute();
    EXPECT_EQ(Anzahl(u.Meldungen, PoolText(1320)), 1);
    EXPECT_EQ(MaskeFile, (u.pfProjekte / "Linie 3" / "Linie 3.maske_ini").string());

    // Found as the reader finds names: in other letter case, or a folder
    // from Windows whose name reads the same in Windows-1252.
    pForm->MaskeLoeschen();
    fs::create_directory(u.pfProjekte / "F\xF6rderanlage S\xFC" "d");
    u.Meldungen.clear();
    EingabenVorgeben({"LINIE 2", "Förderanlage Süd", "Linie 4"});
    pForm->aDatei_SpeichernExecute();
    EXPECT_EQ(Anzahl(u.Meldungen, PoolText(1320)), 2) << u.MeldungsTexte();
    EXPECT_FALSE(fs::exists(u.pfProjekte / "LINIE 2"));
    EXPECT_FALSE(fs::exists(u.pfProjekte / "Förderanlage Süd"));
    EXPECT_EQ(MaskeFile, (u.pfProjekte / "Linie 4" / "Linie 4.maske_ini").string());

    // Cancelled input: nothing is saved.
    pForm->MaskeLoeschen();
    auto ordner = [&] { return std::distance(fs::directory_iterator(u.pfProjekte), fs::directory_iterator()); };
    const auto nVorher = ordner();
    EingabenVorgeben({""});
    pForm->aDatei_SpeichernExecute();
    EXPECT_TRUE(MaskeFile.empty());
    EXPECT_EQ(ordner(), nVorher);
}

// A name that would place the panel outside its own folder below the
// projects folder is asked again after a box that says why; it was asked
// again without a word, at the first Save and at Save as.
TEST_F(AktionTest, PanelNamesWithAFolderInThemAreExplainedBeforeAskingAgain)
{
    LED_(pForm, 1, 10);
    pForm->SetMaskeGeaendert(true);
    // A leading dot hides the folder, and one shaped as a Save as's copy in progress would be taken for its leftover.
    EingabenVorgeben({"Linie/2", " a\\b ", ".", "..", "...", " .x ", ".Anlage.neu2024ab.maske_ini", "Gut"});
    pForm->aDatei_SpeichernExecute();
    const std::vector<std::string> Soll = {
        PoolTextFormat(6716, "%s", "Linie/2"), PoolTextFormat(6716, "%s", "a\\b"),
        PoolTextFormat(6717, "%s", "."),       PoolTextFormat(6717, "%s", ".."),
        PoolTextFormat(6717, "%s", "..."),     PoolTextFormat(6717, "%s", ".x"),
        PoolTextFormat(6717, "%s", ".Anlage.neu2024ab.maske_ini")};
    ASSERT_EQ(u.Meldungen.size(), Soll.size()) << u.MeldungsTexte();
    for (std::size_t i = 0; i < Soll.size(); ++i) EXPECT_EQ(u.Meldungen[i].sText, Soll[i]);
    EXPECT_EQ(MaskeFile, (u.pfProjekte / "Gut" / "Gut.maske_ini").string());
    EXPECT_FALSE(fs::exists(u.pfProjekte / "Linie"));

    u.Meldungen.clear();
    EingabenVorgeben({"x/y", ".Neu", "Neu"});
    pForm->aDatei_SpeichernUnterExecute();
    ASSERT_EQ(u.Meldungen.size(), 2u) << u.MeldungsTexte();
    EXPECT_EQ(u.Meldungen[0].sText, PoolTextFormat(6716, "%s", "x/y"));
    EXPECT_EQ(u.Meldungen[1].sText, PoolTextFormat(6717, "%s", ".Neu"));
    for (const auto& e : fs::directory_iterator(u.pfProjekte))
        EXPECT_NE(e.path().filename().string().front(), '.') << e.path();
    EXPECT_EQ(MaskeFile, (u.pfProjekte / "Neu" / "Neu.maske_ini").string());
}

TEST_F(AktionTest, SaveIsRefusedReadOnlyAndWithTheToolBarHidden)
{
    const std::string sDatei = ErstesSpeichern("Demo");
    ASSERT_FALSE(sDatei.empty());
    const std::string sVorher = testhilfe::DateiLesen(sDatei);
    LED_(pForm, 3, 40);
    pForm->SetMaskeGeaendert(true);

    bNurLesen = true;
    pForm->aDatei_SpeichernExecute();
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_EQ(u.Meldungen[0].sText, PoolText(1262));
    bNurLesen = false;

    pForm->ToolBar1->hide();
    pForm->aDatei_SpeichernExecute();
    ASSERT_EQ(u.Meldungen.size(), 2u);
    EXPECT_EQ(u.Meldungen[1].sText, PoolText(1317));
    EXPECT_EQ(testhilfe::DateiLesen(sDatei), sVorher);
    EXPECT_TRUE(pForm->bMaskeGeaendert);

    pForm->ToolBar1->show();
    pForm->aDatei_SpeichernExecute();
    EXPECT_NE(testhilfe::DateiLesen(sDatei), sVorher);
    EXPECT_FALSE(pForm->bMaskeGeaendert);
}

TEST_F(AktionTest, SaveAsWritesThePanelInMemoryWhereSaveWouldWrite)
{
    LED_(pForm, 1, 10);
    const std::string sAlt = ErstesSpeichern("Alt");
    const std::string sGespeichert = testhilfe::DateiLesen(sAlt);
    testhilfe::DateiSchreiben(u.pfProjekte / "Alt" / "bild.bmp", "BM");
    LED_(pForm, 2, 30);
    pForm->SetMaskeGeaendert(true);

    // "Alt" exists: asked again.
    EingabenVorgeben({"Alt", "Neu"});
    g_iOhneMarke = 0;
    pForm->aDatei_SpeichernUnterExecute();
    EXPECT_EQ(g_iOhneMarke, 0) << "each copy goes into the marked hidden folder";
    EXPECT_EQ(Anzahl(u.Meldungen, PoolText(1320)), 1);
    const fs::path pfNeu = u.pfProjekte / "Neu";
    EXPECT_EQ(MaskeFile, (pfNeu / "Neu.maske_ini").string());
    EXPECT_EQ(cMaskenVerzeichnis, pfNeu.string() + "/");
    // The new project holds what the screen shows; the old one is as it was.
    const std::string sNeu = testhilfe::DateiLesen(pfNeu / "Neu.maske_ini");
    EXPECT_NE(sNeu.find("$Adr=2,"), std::string::npos);
    EXPECT_FALSE(pForm->bMaskeGeaendert);
    EXPECT_EQ(testhilfe::DateiLesen(sAlt), sGespeichert);
    EXPECT_FALSE(fs::exists(pfNeu / "Alt.maske_ini"));
    EXPECT_TRUE(fs::exists(pfNeu / "bild.bmp"));
    EXPECT_TRUE(fs::exists(pfNeu / "IPADR.DAT"));
    EXPECT_FALSE(fs::exists(pfNeu / pcMarke)) << "the finished project is a project like any other";
    EXPECT_EQ(pForm->iAnzahlObjekte, 2);
    EXPECT_NE(pForm->windowTitle().toStdString().find("[Neu.maske_ini]"), std::string::npos);

    // Where Save would not write (tool bar hidden), the copy holds the last saved state and the panel stays modified.
    // A box says so and why. Read-only mode refuses Save as before a name is asked or a folder made.
    LED_(pForm, 3, 50);
    pForm->SetMaskeGeaendert(true);
    pForm->ToolBar1->hide();
    u.Meldungen.clear();
    EingabenVorgeben({"Neu2"});
    pForm->aDatei_SpeichernUnterExecute();
    pForm->ToolBar1->show();
    const auto iOrdner = std::distance(fs::directory_iterator(u.pfProjekte), fs::directory_iterator());
    bNurLesen = true;
    EingabenVorgeben({"Neu3"});
    pForm->aDatei_SpeichernUnterExecute();
    bNurLesen = false;
    ASSERT_EQ(u.Meldungen.size(), 2u) << u.MeldungsTexte();
    EXPECT_EQ(u.Meldungen[0].sText, PoolTextFormat(6862, "%s", (u.pfProjekte / "Neu2/").string().c_str()));
    EXPECT_EQ(u.Meldungen[1].sText, PoolText(1262));
    EXPECT_EQ(testhilfe::DateiLesen(u.pfProjekte / "Neu2" / "Neu2.maske_ini"), sNeu);
    EXPECT_EQ(std::distance(fs::directory_iterator(u.pfProjekte), fs::directory_iterator()), iOrdner);
    EXPECT_EQ(MaskeFile, (u.pfProjekte / "Neu2" / "Neu2.maske_ini").string());
    EXPECT_TRUE(pForm->bMaskeGeaendert);

    // A panel never saved: save as is its first save.
    pForm->MaskeLoeschen();
    EingabenVorgeben({"Erst"});
    pForm->aDatei_SpeichernUnterExecute();
    EXPECT_EQ(MaskeFile, (u.pfProjekte / "Erst" / "Erst.maske_ini").string());
    EXPECT_TRUE(fs::exists(MaskeFile));
}

TEST_F(AktionTest, OpenLoadsTheChosenPanelAndAFailedOpenKeepsTheShownOne)
{
    LED_(pForm, 7, 10);
    const std::string sA = ErstesSpeichern("A");
    pForm->MaskeLoeschen();
    LED_(pForm, 8, 10);
    LED_(pForm, 9, 30);
    const std::string sB = ErstesSpeichern("B");

    NaechsteDateiAntwort(sA);
    pForm->aDatei_OeffnenExecute();
    EXPECT_EQ(MaskeFile, sA);
    ASSERT_EQ(pForm->iAnzahlObjekte, 1);
    EXPECT_EQ(pForm->Objekte[0]->Adr, 7);

    // A missing file: text 1312, nothing changes.
    NaechsteDateiAntwort((u.pfProjekte / "none.maske_ini").string());
    pForm->aDatei_OeffnenExecute();
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_EQ(u.Meldungen[0].sText, PoolText(1312));

    // A file that exists but cannot be read: one box that names it and
    // why; the panel of A stays, and so does the path a save would write.
    const std::string sKaputt = "/proc/self/mem";
    NaechsteDateiAntwort(sKaputt);
    pForm->aDatei_OeffnenExecute();
    ASSERT_EQ(u.Meldungen.size(), 2u) << u.MeldungsTexte();
    EXPECT_EQ(u.Meldungen[1].sText, PoolTextFormat(1343, "%s", sKaputt.c_str()));
    EXPECT_EQ(MaskeFile, sA);
    EXPECT_EQ(pForm->iAnzahlObjekte, 1);
    pForm->SetMaskeGeaendert(true);
    pForm->aDatei_SpeichernExecute();
    EXPECT_FALSE(pForm->bMaskeGeaendert);
    EXPECT_NE(testhilfe::DateiLesen(sA).find("$Adr=7,"), std::string::npos);

    // Cancelled dialog: nothing.
    pForm->aDatei_OeffnenExecute();
    EXPECT_EQ(MaskeFile, sA);
    (void)sB;
}

TEST_F(AktionTest, SaveQueryAnswers)
{
    bool bAbbruch = true;
    EXPECT_TRUE(pForm->bAenderungenSpeichernAbfrage(bAbbruch));
    EXPECT_FALSE(bAbbruch);
    EXPECT_TRUE(u.Meldungen.empty());

    const std::string sDatei = ErstesSpeichern("Frage");
    pForm->SetMaskeGeaendert(true);
    u.Antworten = {IDNO};
    EXPECT_TRUE(pForm->bAenderungenSpeichernAbfrage(bAbbruch));
    EXPECT_FALSE(bAbbruch);
    EXPECT_TRUE(pForm->bMaskeGeaendert);
    u.Antworten = {IDCANCEL};
    EXPECT_TRUE(pForm->bAenderungenSpeichernAbfrage(bAbbruch));
    EXPECT_TRUE(bAbbruch);
    // Yes saves; the panel is then unmodified and no second question comes.
    u.Meldungen.clear();
    u.Antworten = {IDYES};
    fs::remove(sDatei);
    EXPECT_TRUE(pForm->bAenderungenSpeichernAbfrage(bAbbruch));
    EXPECT_FALSE(bAbbruch);
    EXPECT_FALSE(pForm->bMaskeGeaendert);
    EXPECT_TRUE(fs::exists(sDatei));
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_EQ(u.Meldungen[0].sText, PoolText(1346));
    EXPECT_EQ(u.Meldungen[0].uTyp, 0u + 0x20);
}

TEST_F(AktionTest, NewClearsThePanelAndShowsTheDefaultPicture)
{
    LED_(pForm, 1, 10);
    ErstesSpeichern("Alt");
    ASSERT_TRUE(pForm->bMaskeLesen(MaskeFile));
    EXPECT_FALSE(pForm->lBlanc_Hinweis->isVisibleTo(pForm));
    pForm->aDatei_NeuExecute();
    EXPECT_EQ(pForm->iAnzahlObjekte, 0);
    EXPECT_TRUE(MaskeFile.empty());
    EXPECT_EQ(pForm->cHintergrundDatei, cExeVerzeichnis + "__system/pic/Default_harlenz.jpg");
    ASSERT_NE(pForm->Image300CPU, nullptr);
    EXPECT_FALSE(pForm->Image300CPU->isNull());
    EXPECT_TRUE(pForm->lBlanc_Hinweis->isVisibleTo(pForm));
    EXPECT_EQ(pForm->lBlanc_Hinweis->text().toStdString(), PoolText(1360));
    EXPECT_EQ(pForm->lBlanc_Hinweis->x(), 10);
    EXPECT_GE(pForm->lBlanc_Hinweis->y(), pForm->Image300CPU->height() + 35);
    EXPECT_EQ(pForm->Arbeitsflaeche->width(), pForm->Image300CPU->width());
    EXPECT_EQ(pForm->Arbeitsflaeche->height(), pForm->Image300CPU->height() + 100);
    EXPECT_TRUE(u.Meldungen.empty()) << u.MeldungsTexte();

    // The engine forgot the folder: a system data block that comes in is held, no file appears anywhere until the
    // first Save files it in the new project; later ones the engine files itself.
    const auto Sdb = [](uint16_t wNr, int& iFehler) {
        std::string s(40, char(wNr));
        s[0] = s[1] = 'p', s[5] = D7ED_BST_SDB, s[11] = 40;
        s[6] = s[8] = s[9] = s[10] = 0;
        iFehler = -1;
        EXPECT_TRUE(D7ED_BstWrite(D7ED_BST_SDB, wNr, 40, 0, s.data(), &iFehler));
        return s;
    };
    const auto SdbDateien = [&] {
        std::set<std::string> namen;
        for (const auto& e : fs::recursive_directory_iterator(u.pfProjekte.parent_path()))
            if (e.path().filename().string().rfind("D7ED_SDB", 0) == 0) namen.insert(e.path().string());
        return namen;
    };
    int iFehler = -1;
    const std::string sSdb7 = Sdb(7, iFehler);
    EXPECT_EQ(iFehler, D7ED_FEHLER_SDB_DATEI);
    EXPECT_TRUE(SdbDateien().empty());
    ErstesSpeichern("Neu");
    const fs::path pfNeu = u.pfProjekte / "Neu";
    EXPECT_EQ(SdbDateien(), std::set<std::string>{(pfNeu / "D7ED_SDB7.MC7").string()});
    EXPECT_EQ(testhilfe::DateiLesen(pfNeu / "D7ED_SDB7.MC7"), sSdb7);
    const std::string sSdb8 = Sdb(8, iFehler);
    EXPECT_EQ(iFehler, 0);
    EXPECT_EQ(testhilfe::DateiLesen(pfNeu / "D7ED_SDB8.MC7"), sSdb8);
    // Opening a project hands its folder over and files nothing there.
    ASSERT_TRUE(pForm->bMaskeLesen((u.pfProjekte / "Alt" / "Alt.maske_ini").string()));
    EXPECT_EQ(SdbDateien().size(), 2u);
    EXPECT_TRUE(u.Meldungen.empty()) << u.MeldungsTexte();
}

// The start window and the window after New hold a panel that has no name
// yet: the hint, every action that needs the name and the caption say to
// save it once; the hint wraps inside the window above the status bar.
TEST_F(AktionTest, ANewPanelLeadsToItsFirstSaveInBothLanguages)
{
    for (int iSprache : {1, 2}) {
        pForm->SpracheUmschalten(iSprache);
        for (bool bNeu : {false, true}) {
            const std::string sWo = (iSprache == 1 ? "de" : "en") + std::string(bNeu ? "_neu" : "_start");
            if (bNeu) pForm->aDatei_NeuExecute();
            QApplication::processEvents();
            ASSERT_TRUE(MaskeFile.empty());
            EXPECT_NE(pForm->windowTitle().toStdString().find("[" + PoolText(6861) + "]"), std::string::npos)
                << sWo;

            const QLabel* l = pForm->lBlanc_Hinweis;
            ASSERT_TRUE(l && l->isVisibleTo(pForm)) << sWo;
            EXPECT_EQ(l->text().toStdString(), PoolText(1360)) << sWo;
            const int iBildUnten = pForm->WerkzeugleistenHoehe() + pForm->Image300CPU->height();
            EXPECT_GE(l->x(), 0) << sWo;
            EXPECT_LE(l->geometry().right(), pForm->Arbeitsflaeche->width() - 1) << sWo;
            EXPECT_GE(l->y(), iBildUnten) << sWo;
            EXPECT_LE(l->geometry().bottom(), pForm->StatusPanel->y() - 1) << sWo;
            // The whole text fits the room the label has.
            EXPECT_GE(l->height(), l->heightForWidth(l->width())) << sWo;
            EXPECT_LE(l->fontMetrics().boundingRect(l->contentsRect(), Qt::TextWordWrap, l->text()).width(),
                      l->contentsRect().width())
                << sWo;
            pForm->grab().save(QString::fromStdString(
                (testhilfe::Artefaktordner() / ("hauptfenster_ohne_namen_" + sWo + ".png")).string()));

            u.Meldungen.clear();
            pForm->iWerkzeug = LED;
            pForm->ObjekteEinfuegen(50, 50, 150, 150);
            pForm->iWerkzeug = 0;
            pForm->aMaske_Hintergrundbild_ladenExecute();
            pForm->aBearbeiten_KopierenExecute();
            pForm->aBearbeiten_EinfuegenExecute();
            pForm->aMaske_RUN_EDITORExecute();
            pForm->aExtras_RavoDAVEinstellungenExecute();
            ASSERT_EQ(u.Meldungen.size(), 6u) << sWo << "\n" << u.MeldungsTexte();
            for (const TMeldung& m : u.Meldungen) EXPECT_EQ(m.sText, PoolText(6860)) << sWo;
            EXPECT_EQ(pForm->iAnzahlObjekte, 0);
            EXPECT_TRUE(pForm->bEditorModus);
        }
    }
    // The name given at the first Save opens the way.
    u.Meldungen.clear();
    ErstesSpeichern("Erste");
    pForm->aMaske_RUN_EDITORExecute();
    EXPECT_FALSE(pForm->bEditorModus);
    pForm->aMaske_RUN_EDITORExecute();
    EXPECT_TRUE(u.Meldungen.empty()) << u.MeldungsTexte();
}

TEST_F(AktionTest, CopyAndPasteThreeObjects)
{
    for (int i = 0; i < 4; ++i) LED_(pForm, i, 20 + 30 * i);
    // Without a panel, copy and paste are refused.
    pForm->aBearbeiten_KopierenExecute();
    pForm->aBearbeiten_EinfuegenExecute();
    ASSERT_EQ(u.Meldungen.size(), 2u);
    EXPECT_EQ(u.Meldungen[0].sText, PoolText(6860));
    EXPECT_EQ(u.Meldungen[1].sText, PoolText(6860));
    ErstesSpeichern("Kopie");
    u.Meldungen.clear();
    pForm->aBearbeiten_KopierenExecute();
    pForm->aBearbeiten_EinfuegenExecute();
    ASSERT_EQ(u.Meldungen.size(), 2u);
    EXPECT_EQ(u.Meldungen[0].sText, PoolText(1330));
    EXPECT_EQ(u.Meldungen[1].sText, PoolText(1331));

    for (int i = 0; i < 3; ++i) pForm->Markierte[i] = pForm->Objekte[i + 1];
    pForm->iAnzahlMarkierte = 3;
    pForm->aBearbeiten_KopierenExecute();
    const std::string sClip = testhilfe::DateiLesen(u.pfProgramm / "Veltrano-Clibboard.dat");
    EXPECT_EQ(sClip, pForm->Objekte[1]->pcGetINIString() + "\n" + pForm->Objekte[2]->pcGetINIString() +
                         "\n" + pForm->Objekte[3]->pcGetINIString() + "\n");

    bNurLesen = true;
    pForm->aBearbeiten_EinfuegenExecute();
    EXPECT_EQ(u.Meldungen.back().sText, PoolText(1262));
    EXPECT_EQ(pForm->iAnzahlObjekte, 4);
    bNurLesen = false;

    u.Meldungen.clear();
    pForm->aBearbeiten_EinfuegenExecute();
    EXPECT_TRUE(u.Meldungen.empty()) << u.MeldungsTexte();
    ASSERT_EQ(pForm->iAnzahlObjekte, 7);
    for (int i = 0; i < 3; ++i) {
        const TMyObj* pAlt = pForm->Objekte[i + 1];
        const TMyObj* pNeu = pForm->Objekte[4 + i];
        EXPECT_EQ(pNeu->Adr, pAlt->Adr);
        EXPECT_EQ(pNeu->x, pAlt->x + 10);
        EXPECT_EQ(pNeu->Left(), pAlt->Left() + 10);
        EXPECT_EQ(pNeu->y, pAlt->y);
        EXPECT_EQ(pNeu->Top(), pAlt->Top());
    }
    ASSERT_EQ(pForm->iAnzahlMarkierte, 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(pForm->Markierte[i], pForm->Objekte[4 + i]);
    EXPECT_TRUE(pForm->bMaskeGeaendert);
}

TEST_F(AktionTest, PasteStopsAtFiveHundredObjects)
{
    ErstesSpeichern("Voll");
    std::string s;
    for (int i = 0; i < 3; ++i) s += "$Obj=3,$Op=A,$Adr=1,$Bit=0,$x=1,$y=1,$w=12,$h=12\n";
    testhilfe::DateiSchreiben(u.pfProgramm / "Veltrano-Clibboard.dat", s);
    for (int i = 0; i < 499; ++i) LED_(pForm, i % 100, 1);
    pForm->aBearbeiten_EinfuegenExecute();
    EXPECT_EQ(pForm->iAnzahlObjekte, 500);
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_EQ(u.Meldungen[0].sText, PoolTextFormat(1391, "%d", 500));
}

TEST_F(AktionTest, FailedWritesKeepTheOldFileAndTheModifiedFlag)
{
    LED_(pForm, 1, 10);
    const std::string sDatei = ErstesSpeichern("Voll");
    const std::string sVorher = testhilfe::DateiLesen(sDatei);
    ASSERT_GT(sVorher.size(), 200u);
    for (int i = 0; i < 20; ++i) LED_(pForm, 2, 30);
    pForm->SetMaskeGeaendert(true);
    u.Meldungen.clear();
    {
        Dateigrenze Grenze(64);   // the disk is full
        pForm->aDatei_SpeichernExecute();
    }
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_EQ(u.Meldungen[0].sText, PoolTextFormat(1342, "%s", sDatei.c_str()));
    EXPECT_EQ(testhilfe::DateiLesen(sDatei), sVorher);
    EXPECT_TRUE(pForm->bMaskeGeaendert);
    for (const auto& e : fs::directory_iterator(fs::path(sDatei).parent_path()))
        EXPECT_TRUE(e.path().filename() == "Voll.maske_ini" || e.path().filename() == "PLC.DAT" ||
                    e.path().filename() == "IPADR.DAT")
            << e.path();

    // The clipboard file is replaced whole or not at all.
    const fs::path pfClip = u.pfProgramm / "Veltrano-Clibboard.dat";
    testhilfe::DateiSchreiben(pfClip, "$Obj=3,$Op=A,$Adr=5\n");
    pForm->Markierte[0] = pForm->Objekte[0];
    pForm->iAnzahlMarkierte = 1;
    u.Meldungen.clear();
    {
        Dateigrenze Grenze(8);
        pForm->aBearbeiten_KopierenExecute();
    }
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_EQ(u.Meldungen[0].sText, PoolTextFormat(1342, "%s", pfClip.string().c_str()));
    EXPECT_EQ(testhilfe::DateiLesen(pfClip), "$Obj=3,$Op=A,$Adr=5\n");

    // Neither the CPU properties nor the IP data can be written: each is
    // reported, and the panel is still modified.
    u.Meldungen.clear();
    cMaskenVerzeichnis = (u.pfProjekte / "gone").string() + "/";
    EXPECT_FALSE(pForm->bMaskeSchreiben(sDatei));
    ASSERT_EQ(u.Meldungen.size(), 2u);
    EXPECT_EQ(u.Meldungen[0].sText, PoolTextFormat(1342, "%s", (cMaskenVerzeichnis + "PLC.DAT").c_str()));
    EXPECT_EQ(u.Meldungen[1].sText, PoolTextFormat(1342, "%s", (cMaskenVerzeichnis + "IPADR.DAT").c_str()));
    EXPECT_TRUE(pForm->bMaskeGeaendert);
    // Only the IP data file cannot be replaced (a folder stands in its
    // place): the failure is not reported as a save.
    cMaskenVerzeichnis = fs::path(sDatei).parent_path().string() + "/";
    fs::remove(cMaskenVerzeichnis + "IPADR.DAT");
    fs::create_directory(cMaskenVerzeichnis + "IPADR.DAT");
    u.Meldungen.clear();
    EXPECT_FALSE(pForm->bMaskeSchreiben(sDatei));
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_EQ(u.Meldungen[0].sText, PoolTextFormat(1342, "%s", (cMaskenVerzeichnis + "IPADR.DAT").c_str()));
    EXPECT_TRUE(pForm->bMaskeGeaendert);
}

// Each failure of new, save and save as says what failed and leaves the
// panel where it was: no projects folder (1315, then the user settings),
// a project folder that cannot be created (1321, 1326), a copy that fails
// (1327) and a copied panel file that cannot be renamed (1328), each without a trace in the projects folder.
TEST_F(AktionTest, SaveAndSaveAsFailuresAreReported)
{
    int iEinstellungen = 0;
    ModalAntworterSetzen([&](QDialog&) {
        ++iEinstellungen;
        return 2;
    });
    const std::string sUserDir = UserDir;
    UserDir.clear();
    LED_(pForm, 1, 10);
    pForm->SetMaskeGeaendert(true);
    pForm->aDatei_NeuExecute();
    pForm->aDatei_SpeichernExecute();
    pForm->aDatei_SpeichernUnterExecute();
    ASSERT_EQ(u.Meldungen.size(), 3u);
    for (const TMeldung& m : u.Meldungen) EXPECT_EQ(m.sText, PoolText(1315));
    EXPECT_EQ(iEinstellungen, 3);
    EXPECT_EQ(pForm->iAnzahlObjekte, 1);
    EXPECT_TRUE(MaskeFile.empty());
    ModalAntworterSetzen({});

    // A projects folder below a file: no project folder can be made there.
    const fs::path pfDatei = u.pfProjekte / "keinordner";
    testhilfe::DateiSchreiben(pfDatei, "x");
    UserDir = pfDatei.string() + "/";
    u.Meldungen.clear();
    EingabenVorgeben({"Anlage"});
    pForm->aDatei_SpeichernExecute();
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_EQ(u.Meldungen[0].sText, PoolTextFormat(1321, "%s", (pfDatei.string() + "/Anlage/").c_str()));
    EXPECT_TRUE(MaskeFile.empty());
    EXPECT_TRUE(pForm->bMaskeGeaendert);

    UserDir = sUserDir;
    const std::string sAlt = ErstesSpeichern("Alt");
    ASSERT_FALSE(sAlt.empty());
    UserDir = pfDatei.string() + "/";
    u.Meldungen.clear();
    EingabenVorgeben({"Neu"});
    pForm->aDatei_SpeichernUnterExecute();
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_EQ(u.Meldungen[0].sText, PoolText(1326));
    EXPECT_EQ(MaskeFile, sAlt);
    UserDir = sUserDir;

    // A link in the project folder that leads nowhere cannot be copied.
    const fs::path pfAlt = fs::path(sAlt).parent_path();
    fs::create_symlink(pfAlt / "fehlt.bmp", pfAlt / "Bild.bmp");
    u.Meldungen.clear();
    EingabenVorgeben({"Neu2"});
    pForm->aDatei_SpeichernUnterExecute();
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_EQ(u.Meldungen[0].sText, PoolTextFormat(1327, "%s", (u.pfProjekte / "Neu2").string().append("/").c_str()));
    EXPECT_EQ(MaskeFile, sAlt);
    fs::remove(pfAlt / "Bild.bmp");
    // The copy goes whole or not at all: no folder blocks the name. One that appeared meanwhile is not replaced
    // (1326). A killed copy's hidden folder goes at the next Save as, once a minute old; it is known by its mark,
    // which the copy writes first. A folder of that shape without the mark (by hand, by an earlier build) stays.
    const auto Eintraege = [&] { return std::set<fs::path>(fs::directory_iterator(u.pfProjekte), {}); };
    const fs::path pfRest = u.pfProjekte / ".Neu2.neuQ3x9Zk", pfFremd = u.pfProjekte / ".Anlage.neu2024ab";
    testhilfe::DateiSchreiben(pfRest / "halb.bmp", "BM");
    testhilfe::DateiSchreiben(pfRest / pcMarke, "");
    testhilfe::DateiSchreiben(pfFremd / ".Anlage.neu2024ab.maske_ini", "[Objekte]\n");
    for (const fs::path& pf : {pfRest, pfFremd})
        fs::last_write_time(pf, fs::file_time_type::clock::now() - std::chrono::minutes(2));
    auto erwartet = Eintraege();
    erwartet.erase(pfRest);
    g_iOhneMarke = 0;
    g_pfErscheint = u.pfProjekte / "Neu2";
    u.Meldungen.clear();
    EingabenVorgeben({"Neu2", ""});
    pForm->aDatei_SpeichernUnterExecute();
    ASSERT_EQ(u.Meldungen.size(), 1u);
    EXPECT_EQ(u.Meldungen[0].sText, PoolText(1326));
    EXPECT_EQ(MaskeFile, sAlt);
    EXPECT_TRUE(fs::is_empty(u.pfProjekte / "Neu2"));
    fs::remove(u.pfProjekte / "Neu2");
    EXPECT_EQ(Eintraege(), erwartet);
    EXPECT_TRUE(fs::exists(pfFremd / ".Anlage.neu2024ab.maske_ini"));
    EXPECT_EQ(g_iOhneMarke, 0);

    // The panel file went missing from the project folder: the copy has
    // none to rename.
    fs::remove(sAlt);
    u.Meldungen.clear();
    EingabenVorgeben({"Neu3"});
    pForm->aDatei_SpeichernUnterExecute();
    ASSERT_EQ(u.Meldungen.size(), 1u);
    const std::string sKopie = (u.pfProjekte / "Neu3" / "Alt.maske_ini").string();
    const std::string sNeu = (u.pfProjekte / "Neu3" / "Neu3.maske_ini").string();
    EXPECT_EQ(u.Meldungen[0].sText, PoolTextFormat(1328, "%s%s", sKopie.c_str(), sNeu.c_str()));
    EXPECT_EQ(Eintraege(), erwartet);
    EXPECT_EQ(MaskeFile, sAlt);
    EXPECT_EQ(cMaskenVerzeichnis, pfAlt.string() + "/");
}
