// The analog object dialog, and the main window's opening of the property
// dialog by the object's kind.
#include "ObjektDialogTestHilfe.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <cstring>
#include <map>
#include <sstream>

#include "Bewegungsprofil.h"
#include "DlgAnalog.h"
#include "DlgBewegungForm.h"
#include "DlgDynamischerText.h"
#include "DlgLEDForm.h"
#include "DlgNeuStatischerTextForm.h"
#include "HauptForm.h"
#include "Maske.h"
#include "Messbereiche.h"
#include "MyObj.h"
#include "PoolText.h"
#include "WinDialoge.h"

namespace fs = std::filesystem;
using namespace dlgtest;

namespace {

Messbereich Bereich(float fUnter, float fOber, int iStellen, const char* cEinheit, const char* cName)
{
    Messbereich b;
    b.fUnterwert = fUnter;
    b.fOberwert = fOber;
    b.iNachkommastellen = iStellen;
    b.cEinheit = cEinheit;
    b.cName = cName;
    return b;
}

struct AnalogDialog : DialogTest {
    Messbereich Tabelle[3] = {Bereich(0, 10, 2, "V", "0 - 10 V"), Bereich(4, 20, 1, "mA", "4 - 20 mA"),
                              Bereich(-50, 150, 3, "C", "-50 - 150 C")};
    const char* cEingang =
        "$Obj=5,$Op=E,$Adr=256,$DefaultE=50.00,$ColorHi=0,$Aufl=12,$Messb=0,$Ausrichtung=,"
        "$AdrAnzeigen=1,$IstwertAnzeigen=0,$MoveNr=-1,$MoveAktiv=0,$x=10,$y=10,$w=20,$h=80";
};

using ObjektDialogOeffnen = AnalogDialog;

} // namespace

TEST_F(AnalogDialog, OeffnenZeigtDasObjektOhneEsZuAendern)
{
    TMyObj* pObj = ObjektAusZeile(cEingang);
    const std::string sVorher = pObj->pcGetINIString();
    TDlgAnalog d(pForm, Tabelle, 3, pObj);
    EXPECT_EQ(d.BaugruppenArtLabel->text().toStdString(), PoolText(1019));
    EXPECT_EQ(d.AdresseEdit->text(), "256");
    EXPECT_TRUE(d.rbOben->isChecked());   // no direction yet
    EXPECT_EQ(d.iAufloesung(), 4);
    EXPECT_TRUE(d.AufloesungRadioGroup->isEnabled());
    EXPECT_TRUE(d.eGrundstellung->isEnabled());
    EXPECT_EQ(d.eGrundstellung->text(), "10.00");   // shown within the range
    EXPECT_TRUE(d.cbAdresseAnzeigen->isChecked());
    ASSERT_EQ(d.MessbereicheCheckListBox->count(), 3);
    EXPECT_EQ(d.MessbereicheCheckListBox->item(1)->text(), "4 - 20 mA");
    EXPECT_EQ(d.MessbereicheCheckListBox->item(0)->checkState(), Qt::Checked);

    // The range list keeps exactly one tick.
    d.MessbereicheCheckListBox->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(d.MessbereicheCheckListBox->item(0)->checkState(), Qt::Checked);
    d.MessbereicheCheckListBox->item(2)->setCheckState(Qt::Checked);
    EXPECT_EQ(d.MessbereicheCheckListBox->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(d.iMessb, 2);
    d.DlgPageControl->setCurrentWidget(d.tsGrundstellung);
    EXPECT_EQ(d.lGrundstellungEinheit->text(), "(-50 ... 150 C)");   // 3 decimals: none shown
    d.DlgPageControl->setCurrentIndex(0);

    d.AbbruchButton->click();
    EXPECT_EQ(d.result(), 2);
    EXPECT_EQ(pObj->pcGetINIString(), sVorher);
    EXPECT_EQ(TDlgAnalog::BereichText(Tabelle[0]), "(0.00 ... 10.00 V)");
    EXPECT_EQ(TDlgAnalog::BereichText(Tabelle[1]), "(4.0 ... 20.0 mA)");
}

TEST_F(AnalogDialog, AdressenWerdenGeprueftUndOKSchreibt)
{
    TMyObj* pObj = ObjektAusZeile(cEingang);
    const std::string sVorher = pObj->pcGetINIString();
    const std::string sBereich = PoolTextFormat(1017, "%d%d", 0, 2047);
    EXPECT_NE(sBereich.find("2047"), std::string::npos);
    struct Fall { const char* cAdr; std::string sText; };
    for (const Fall& f : {Fall{"2047", PoolText(1018)}, Fall{"2048", sBereich}, Fall{"-2", sBereich},
                          Fall{"70000", sBereich}, Fall{"3", PoolText(1018)}}) {
        TDlgAnalog d(pForm, Tabelle, 3, pObj);
        d.AdresseEdit->setText(f.cAdr);
        d.rbLinks->setChecked(true);
        d.MessbereicheCheckListBox->item(1)->setCheckState(Qt::Checked);
        d.OKButton->click();
        EXPECT_EQ(d.result(), 0) << f.cAdr;
        EXPECT_EQ(Meldungen(), std::vector<std::string>{f.sText}) << f.cAdr;
        d.reject();
        EXPECT_EQ(d.result(), 2);
        EXPECT_EQ(pObj->pcGetINIString(), sVorher) << f.cAdr;
    }
    TDlgAnalog d(pForm, Tabelle, 3, pObj);
    d.AdresseEdit->setText("2046");
    d.rbRechts->setChecked(true);
    d.AufloesungKnoepfe->button(7)->setChecked(true);
    d.MessbereicheCheckListBox->item(1)->setCheckState(Qt::Checked);
    d.eGrundstellung->setText("99999");
    d.cbAdresseAnzeigen->setChecked(false);
    d.cbIstwertAnzeigen->setChecked(true);
    d.OKButton->click();
    ASSERT_EQ(d.result(), 1);
    EXPECT_EQ(pObj->Adr, 2046);
    EXPECT_EQ(pObj->Ausrichtung, 'r');
    EXPECT_EQ(pObj->Aufl, 15);
    EXPECT_EQ(pObj->Messb, 1);
    EXPECT_FLOAT_EQ(pObj->DefaultE, 20.0f);   // clamped to the range
    EXPECT_FALSE(pObj->AdrAnzeigen);
    EXPECT_TRUE(pObj->IstwertAnzeigen);
    EXPECT_EQ(pObj->Anzahl, 1);
    EXPECT_TRUE(Meldungen().empty());

    TDlgAnalog d2(pForm, Tabelle, 3, pObj);
    d2.eGrundstellung->setText("-1000");
    d2.OKButton->click();
    EXPECT_FLOAT_EQ(pObj->DefaultE, 4.0f);
}

TEST_F(AnalogDialog, AusgangSperrtAufloesungUndGrundstellung)
{
    TMyObj* pObj = ObjektAusZeile(
        "$Obj=6,$Op=Q,$Adr=300,$DefaultE=0.00,$ColorHi=0,$Aufl=3,$Messb=7,$Ausrichtung=u,"
        "$AdrAnzeigen=0,$IstwertAnzeigen=1,$MoveNr=-1,$MoveAktiv=0,$x=10,$y=10,$w=20,$h=80");
    TDlgAnalog d(pForm, Tabelle, 3, pObj);
    EXPECT_EQ(d.BaugruppenArtLabel->text().toStdString(), PoolText(1020));
    EXPECT_FALSE(d.AufloesungRadioGroup->isEnabled());
    EXPECT_FALSE(d.gbGrundstellung->isEnabled());
    EXPECT_FALSE(d.eGrundstellung->isEnabled());
    EXPECT_TRUE(d.rbUnten->isChecked());
    EXPECT_EQ(d.iAufloesung(), 0);   // out of 8..15: the first item
    // A range index beyond the table ticks nothing and shows no limits.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(d.MessbereicheCheckListBox->item(i)->checkState(), Qt::Unchecked);
    d.DlgPageControl->setCurrentWidget(d.tsGrundstellung);
    EXPECT_TRUE(d.lGrundstellungEinheit->text().isEmpty());
    d.OKButton->click();
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(pObj->Messb, 7);
    EXPECT_EQ(pObj->Aufl, 3) << "kept while the buttons are as shown";

    // A lower-case letter from a panel file is the output it acts as, and
    // stays as the file has it.
    pObj->Op = 'q';
    TDlgAnalog dk(pForm, Tabelle, 3, pObj);
    EXPECT_EQ(dk.BaugruppenArtLabel->text().toStdString(), PoolText(1020));
    EXPECT_FALSE(dk.gbGrundstellung->isEnabled());
    dk.OKButton->click();
    EXPECT_EQ(pObj->Op, 'q');
}

TEST_F(ObjektDialogOeffnen, NachArtMitDenTabellenDerRichtung)
{
    for (int i = 0; i < 3; ++i) MessbereicheEingabe[i] = Tabelle[i];
    MessbereicheAusgabe[0] = Bereich(0, 100, 0, "%", "Ausgang 0 - 100 %");
    iAnzahlMessbereicheEingabe = 3;
    iAnzahlMessbereicheAusgabe = 1;

    // Kinds without a dialog: 0 and no dialog at all.
    TMyObj* pGrafik = NeuesObjekt(Grafik);
    bool bGezeigt = false;
    ModalAntworterSetzen([&bGezeigt](QDialog&) {
        bGezeigt = true;
        return 2;
    });
    EXPECT_EQ(pForm->ObjektEigenschaftenDialog(pGrafik, false), 0);
    EXPECT_FALSE(bGezeigt);

    int iListe = -1;
    TMyObj* pEin = NeuesObjekt(AnalogEingang);
    pEin->Op = 'E';
    DialogBeantworten([&iListe](QDialog& dlg) {
        auto* d = qobject_cast<TDlgAnalog*>(&dlg);
        ASSERT_NE(d, nullptr);
        iListe = d->MessbereicheCheckListBox->count();
        d->AdresseEdit->setText("64");
        d->OnClickButtonOK();
    });
    EXPECT_EQ(pForm->ObjektEigenschaftenDialog(pEin, true), 1);
    EXPECT_EQ(iListe, 3);
    EXPECT_EQ(pEin->Adr, 64);

    TMyObj* pAus = NeuesObjekt(AnalogerAusgang);
    pAus->Op = 'A';
    const std::string sVorher = pAus->pcGetINIString();
    QString sName;
    DialogBeantworten([&sName](QDialog& dlg) {
        auto* d = qobject_cast<TDlgAnalog*>(&dlg);
        ASSERT_NE(d, nullptr);
        sName = d->MessbereicheCheckListBox->item(0)->text();
        d->AdresseEdit->setText("66");
        d->reject();
    });
    EXPECT_EQ(pForm->ObjektEigenschaftenDialog(pAus, false), 2);
    EXPECT_EQ(sName, "Ausgang 0 - 100 %");
    EXPECT_EQ(pAus->pcGetINIString(), sVorher);
    iAnzahlMessbereicheEingabe = iAnzahlMessbereicheAusgabe = 0;
}

TEST_F(ObjektDialogOeffnen, TexteUndLEDWendenIhreEigenschaftenNachOKAn)
{
    pForm->StatusTextSetzen(pForm->iPanelMeldung, "alt");
    // A static text read narrower than its text: Cancel and OK untouched keep its width, a changed text widens it.
    TMyObj* pText = ObjektAusZeile(
        "$Obj=1,$ColorH=0,$ColorT=255,$x=5,$y=5,$w=4,$h=14,$Transparent=0,$MoveNr=-1,$MoveAktiv=0,"
        "$Text=Ein langer Text");
    const std::string sVorher = pText->pcGetINIString();
    DialogBeantworten([](QDialog& dlg) {
        ASSERT_NE(qobject_cast<TDlgNeuStatischerText*>(&dlg), nullptr);
        dlg.reject();
    });
    EXPECT_EQ(pForm->ObjektEigenschaftenDialog(pText, false), 2);
    EXPECT_EQ(pText->pcGetINIString(), sVorher);
    EXPECT_STREQ(pForm->StatusPanels[pForm->iPanelMeldung].cText, "");
    DialogBeantworten([](QDialog& dlg) { static_cast<TDlgNeuStatischerText&>(dlg).bOkClick(); });
    EXPECT_EQ(pForm->ObjektEigenschaftenDialog(pText, false), 1);
    EXPECT_EQ(pText->pcGetINIString(), sVorher);
    DialogBeantworten([](QDialog& dlg) {
        auto& d = static_cast<TDlgNeuStatischerText&>(dlg);
        d.eText->setText("Ein langer Text!");
        d.bOkClick();
    });
    EXPECT_EQ(pForm->ObjektEigenschaftenDialog(pText, false), 1);
    EXPECT_GT(pText->w, 4);

    TMyObj* pDyn = NeuesObjekt(Dynamische_Beschriftung);
    DialogBeantworten([](QDialog& dlg) {
        auto& d = dynamic_cast<TDlgDynamischerTextForm&>(dlg);
        EXPECT_TRUE(d.bNeuesObjekt);
        d.eByteAdr->setText("8");
        d.bOkClick();
    });
    EXPECT_EQ(pForm->ObjektEigenschaftenDialog(pDyn, true), 1);
    EXPECT_EQ(pDyn->Adr, 8);

    TMyObj* pLED = NeuesObjekt(LED);
    DialogBeantworten([](QDialog& dlg) {
        auto& d = dynamic_cast<TDlgLED&>(dlg);
        d.cbAnzahl->setCurrentIndex(2);
        d.bOkClick();
    });
    EXPECT_EQ(pForm->ObjektEigenschaftenDialog(pLED, true), 1);
    EXPECT_EQ(pLED->Anzahl, 3);
}

namespace {

// A Windows-made panel: Windows-1252, CR LF, out-of-range values, pictures by Windows paths in other case,
// texts a line edit could change, every object kind.
const std::string cWindowsObjekte =
    "$Obj=1,$ColorH=-2147483633,$ColorT=0,$x=5,$y=6,$w=4,$h=14,$Transparent=0,$MoveNr=-1,$MoveAktiv=0,"
    "$Text=F\xF6rderband \xC4nderung \x80 \x85 \xAD\r\n"
    "$Obj=1,$ColorH=0,$ColorT=255,$x=5,$y=26,$w=30,$h=14,$Transparent=1,$MoveNr=2,$MoveAktiv=1,$Text=\r\n"
    "$Obj=1,$ColorH=0,$ColorT=255,$x=5,$y=46,$w=30,$h=14,$Transparent=0,$MoveNr=-1,$MoveAktiv=0,"
    "$Text=$r" + std::string(1100, 'W') + "\r\n"
    "$Obj=1,$ColorH=0,$ColorT=255,$x=5,$y=66,$w=300,$h=14,$Transparent=0,$MoveNr=-1,$MoveAktiv=0,"
    "$Text=\tTab  und Blank am Ende \r\n"
    "$Obj=3,$Op=E,$Adr=6000,$Bit=12,$ColorHi=255,$ColorLo=0,$DBNR=0,$Clickable=1,$Variable=0,$HotKeyAktiv=1,"
    "$HotKey=196,$Grundstellung=1,$GrafikAbs=0,$GrafikAkt=1,$Grafik1=C:\\Bilder\\LAMPE_AN.BMP,"
    "$Grafik0=..\\Bilder\\lampe_aus.bmp,$MoveNr=3,$MoveAktiv=1,$Taster=1,$x=20,$y=90,$w=12,$h=12\r\n"
    "$Obj=3,$Op=A,$Adr=4,$Bit=2,$ColorHi=255,$ColorLo=0,$DBNR=0,$Clickable=1,$Variable=0,$HotKeyAktiv=0,"
    "$HotKey=75,$Grundstellung=1,$GrafikAbs=1,$GrafikAkt=0,$Grafik1=Fehlt.BMP,$Grafik0=,$MoveNr=-1,"
    "$MoveAktiv=0,$Taster=0,$x=40,$y=90,$w=12,$h=12\r\n"
    "$Obj=3,$Op=,$Adr=0,$Bit=0,$ColorHi=255,$ColorLo=0,$DBNR=0,$Clickable=1,$Variable=10,$HotKeyAktiv=1,"
    "$HotKey=32,$Grundstellung=0,$GrafikAbs=0,$GrafikAkt=0,$Grafik1=,$Grafik0=,$MoveNr=-1,$MoveAktiv=0,"
    "$Taster=1,$x=60,$y=90,$w=12,$h=12\r\n"
    "$Obj=3,$Op=X,$Adr=1,$Bit=1,$ColorHi=255,$ColorLo=0,$DBNR=0,$Clickable=0,$Variable=99,$HotKeyAktiv=1,"
    "$HotKey=9,$Grundstellung=0,$GrafikAbs=0,$GrafikAkt=0,$Grafik1=,$Grafik0=,$MoveNr=-1,$MoveAktiv=0,"
    "$Taster=0,$x=80,$y=90,$w=12,$h=12\r\n"
    "$Obj=3,$Op=P,$Adr=1,$Bit=1,$ColorHi=255,$ColorLo=0,$DBNR=300,$Clickable=0,$Variable=0,$HotKeyAktiv=0,"
    "$HotKey=0,$Grundstellung=0,$GrafikAbs=0,$GrafikAkt=0,$Grafik1=,$Grafik0=,$MoveNr=-1,$MoveAktiv=0,"
    "$Taster=0,$x=100,$y=90,$w=12,$h=12\r\n"
    "$Obj=2,$Op=E,$Adr=6000,$Bit=9,$ColorHi=16777215,$ColorLo=0,$DBNR=0,$Clickable=1,$Variable=0,"
    "$OpGroesse=3,$Darstellung=7,$MoveNr=-1,$MoveAktiv=0,$MitOpAnzeigen=1,$x=10,$y=120,$w=77,$h=33,"
    "$BoolText=1,$Text0=Aus \xE4,$Text1=" + std::string(1100, 'x') + "\r\n"
    "$Obj=2,$Op=D,$Adr=4,$Bit=3,$ColorHi=16777215,$ColorLo=0,$DBNR=70000,$Clickable=1,$Variable=0,"
    "$OpGroesse=0,$Darstellung=2,$MoveNr=-1,$MoveAktiv=0,$MitOpAnzeigen=0,$x=10,$y=160,$w=5,$h=5,"
    "$BoolText=0,$Text0=,$Text1=\r\n"
    "$Obj=2,$Op=,$Adr=0,$Bit=0,$ColorHi=16777215,$ColorLo=0,$DBNR=0,$Clickable=0,$Variable=8,"
    "$OpGroesse=1,$Darstellung=2,$MoveNr=-1,$MoveAktiv=0,$MitOpAnzeigen=0,$x=10,$y=180,$w=50,$h=16,"
    "$BoolText=0,$Text0=,$Text1=\r\n"
    "$Obj=2,$Op=e,$Adr=2,$Bit=0,$ColorHi=16777215,$ColorLo=0,$DBNR=0,$Clickable=0,$Variable=3,"
    "$OpGroesse=2,$Darstellung=1,$MoveNr=-1,$MoveAktiv=0,$MitOpAnzeigen=0,$x=10,$y=200,$w=50,$h=16,"
    "$BoolText=0,$Text0=,$Text1=\r\n"
    "$Obj=2,$Op=M,$Adr=10,$Bit=0,$ColorHi=16777215,$ColorLo=0,$DBNR=0,$Clickable=0,$Variable=0,"
    "$OpGroesse=1,$Darstellung=4,$MoveNr=-1,$MoveAktiv=0,$MitOpAnzeigen=0,$x=10,$y=220,$w=50,$h=16,"
    "$BoolText=1,$Text0=,$Text1=Ein\r\n"
    "$Obj=5,$Op=E,$Adr=3001,$DefaultE=99999.00,$ColorHi=0,$Aufl=0,$Messb=1,$Ausrichtung=,$AdrAnzeigen=1,"
    "$IstwertAnzeigen=0,$MoveNr=-1,$MoveAktiv=0,$x=200,$y=10,$w=20,$h=80\r\n"
    "$Obj=6,$Op=A,$Adr=255,$DefaultE=-5.50,$ColorHi=0,$Aufl=16,$Messb=40,$Ausrichtung=x,$AdrAnzeigen=0,"
    "$IstwertAnzeigen=1,$MoveNr=-1,$MoveAktiv=0,$x=230,$y=10,$w=20,$h=80\r\n"
    "$Obj=5,$Op=I,$Adr=256,$DefaultE=12.345,$ColorHi=0,$Aufl=12,$Messb=0,$Ausrichtung=l,$AdrAnzeigen=0,"
    "$IstwertAnzeigen=0,$MoveNr=-1,$MoveAktiv=0,$x=260,$y=10,$w=80,$h=20\r\n";

const std::string cWindowsProfile =
    "[Bewegungsprofile]\r\n"
    "$BewegungNr=0,$ObenOp=e,$ObenAdr=200,$ObenBit=9,$UntenOp=X,$UntenAdr=-5,$UntenBit=1,$RechtsOp=,"
    "$RechtsAdr=7,$RechtsBit=3,$LinksOp=Q,$LinksAdr=1,$LinksBit=2,$Endsch=5, $Geschw=0\r\n"
    "$BewegungNr=1,$ObenOp=I,$ObenAdr=1,$ObenBit=1,$UntenOp=A,$UntenAdr=2,$UntenBit=2,$RechtsOp=M,"
    "$RechtsAdr=3,$RechtsBit=3,$LinksOp=E,$LinksAdr=4,$LinksBit=4,$Endsch=0, $Geschw=-3\r\n"
    "$BewegungNr=2,$ObenOp=,$ObenAdr=0,$ObenBit=0,$UntenOp=,$UntenAdr=0,$UntenBit=0,$RechtsOp=A,"
    "$RechtsAdr=0,$RechtsBit=0,$LinksOp=,$LinksAdr=0,$LinksBit=0,$Endsch=1, $Geschw=2147483647\r\n"
    "$BewegungNr=3,$ObenOp=\xC4,$ObenAdr=1,$ObenBit=1,$UntenOp=,$UntenAdr=0,$UntenBit=0,$RechtsOp=,"
    "$RechtsAdr=0,$RechtsBit=0,$LinksOp=,$LinksAdr=0,$LinksBit=0,$Endsch=0, $Geschw=-2147483648\r\n"
    "//\r\n";

// The object line's values by their keys.
std::map<std::string, std::string> ZeilenFelder(const std::string& sZeile)
{
    std::map<std::string, std::string> Felder;
    std::istringstream s(sZeile);
    for (std::string sFeld; std::getline(s, sFeld, ',');) {
        const std::size_t n = sFeld.find('=');
        Felder[sFeld.substr(0, n)] = n == std::string::npos ? std::string() : sFeld.substr(n + 1);
    }
    return Felder;
}

// One field changed as a user would: text colour, LED push-button tick, analog address display.
void EinFeldAendern(QDialog& dlg)
{
    auto Farbe = [](QPushButton* pKnopf) {
        NaechsteFarbAntwort(0x123456);
        pKnopf->click();
    };
    if (auto* d = qobject_cast<TDlgNeuStatischerText*>(&dlg)) Farbe(d->bTextfarbe);
    if (auto* d = qobject_cast<TDlgLED*>(&dlg)) d->cbTaster->toggle();
    if (auto* d = qobject_cast<TDlgDynamischerTextForm*>(&dlg)) Farbe(d->bFarbeT);
    if (auto* d = qobject_cast<TDlgAnalog*>(&dlg)) d->cbAdresseAnzeigen->toggle();
}

} // namespace

// Every object of the example and of Windows-made panels, under both mnemonics: OK untouched (and the motion-profile
// dialog browsed and OK) saves byte for byte as without; a change cancelled writes nothing; a change with OK changes
// that value alone (and the size following it).
TEST_F(ObjektDialogOeffnen, OKOhneAenderungSchreibtDieMaskeByteGleich)
{
    for (int i = 0; i < 3; ++i) MessbereicheEingabe[i] = MessbereicheAusgabe[i] = Tabelle[i];
    iAnzahlMessbereicheEingabe = iAnzahlMessbereicheAusgabe = 3;
    const fs::path pfWindows = u.pfProjekte / "Windows", pfUtf8 = u.pfProjekte / "Utf8";
    fs::create_directories(pfWindows);
    fs::create_directories(pfUtf8);
    projekttest::BmpSchreiben(pfWindows / "Lampe_An.bmp", 16, 14, 0xFF0000);
    projekttest::BmpSchreiben(pfWindows / "LAMPE_AUS.BMP", 16, 14, 0x0000FF);
    // Each round starts from the files as made there; the second in UTF-8 with a byte order mark and an old Ctrl-Z.
    auto Schreiben = [&] {
        testhilfe::DateiSchreiben((pfWindows / "Windows.maske_ini").string(),
                                  "//Maskendatei von...\r\n[Einstellungen]\r\n$BausteineRestaurieren=0\r\n"
                                  "[Objekte]\r\n" + cWindowsObjekte + "//\r\n" + cWindowsProfile);
        testhilfe::DateiSchreiben((pfUtf8 / "Utf8.maske_ini").string(),
                                  "\xEF\xBB\xBF[Objekte]\r\n" +
                                      QString::fromLatin1(cWindowsObjekte).toStdString() + "//\r\n" +
                                      QString::fromLatin1(cWindowsProfile).toStdString() + "\x1A");
    };
    const std::vector<fs::path> masken = {u.pfProgramm / "Projects" / "Beispiel" / "Beispiel.maske_ini",
                                          pfWindows / "Windows.maske_ini", pfUtf8 / "Utf8.maske_ini"};
    // The save time is no part of what the dialogs keep.
    auto Gespeichert = [&](const fs::path& pf) {
        EXPECT_TRUE(pForm->bMaskeSchreiben(pf.string()));
        std::string s = testhilfe::DateiLesen(pf);
        for (const char* pcKey : {"\n$Datum=", "\n$Uhrzeit="})
            if (const std::size_t n = s.find(pcKey); n != std::string::npos)
                s.erase(n + std::strlen(pcKey), s.find('\n', n + 1) - n - std::strlen(pcKey));
        return s;
    };
    // The object's dialog, one field changed or not, closed with OK or Cancel; its result.
    auto Dialog = [&](TMyObj* p, bool bAendern, bool bOk) {
        DialogBeantworten([=](QDialog& dlg) {
            auto* d = qobject_cast<TDlgObjektRahmen*>(&dlg);
            ASSERT_NE(d, nullptr);
            if (bAendern) EinFeldAendern(dlg);
            (bOk ? d->bOk : d->bAbbruch)->click();
        });
        return pForm->ObjektEigenschaftenDialog(p, false);
    };
    for (const auto& [ucText, ucSyntax] : {std::pair<unsigned char, unsigned char>{1, 1}, {2, 0}}) {
        SprachenSetzen(ucText, ucSyntax);
        Schreiben();
        for (const fs::path& pf : masken) {
            SCOPED_TRACE(pf.filename().string() + " syntax " + std::to_string(ucSyntax));
            MaskeFile = pf.string();
            ASSERT_TRUE(pForm->bMaskeLesen(pf.string()));
            // As shown on the panel: a dynamic text carries the value it showed last.
            for (int i = 0; i < pForm->iAnzahlObjekte; ++i) pForm->Objekte[i]->Zeichnen();
            const std::string sOhne = Gespeichert(pf);
            ASSERT_GT(pForm->iAnzahlObjekte, 10);
            Meldungen();
            for (int i = 0; i < pForm->iAnzahlObjekte; ++i) {
                TMyObj* p = pForm->Objekte[i];
                const std::string sZeile = p->pcGetINIString();
                EXPECT_EQ(Dialog(p, false, true), 1) << sZeile;
                EXPECT_EQ(p->pcGetINIString(), sZeile);
                EXPECT_EQ(Meldungen(), std::vector<std::string>{}) << sZeile;
                EXPECT_EQ(Dialog(p, true, false), 2) << sZeile;
                EXPECT_EQ(p->pcGetINIString(), sZeile);
            }
            ModalAntworterSetzen([](QDialog& dlg) {
                auto& d = dynamic_cast<TDlgBewegung&>(dlg);
                for (int iZeile = 0; iZeile < ANZAHL_BEWEGUNGSPROFILE; ++iZeile) {
                    d.lb->setCurrentRow(iZeile);
                    d.Timer1Timer();
                    EXPECT_EQ(d.iAktuellesProfil, iZeile);
                }
                d.bOkClick();
                return d.result();
            });
            pForm->aMaskeBewegungsprofileExecute();
            ModalAntworterSetzen({});
            EXPECT_EQ(Meldungen(), std::vector<std::string>{});
            const std::string sMit = Gespeichert(pf);
            EXPECT_EQ(sMit.size(), sOhne.size());
            std::istringstream a(sOhne), b(sMit);
            for (std::string za, zb; std::getline(a, za) && std::getline(b, zb);) EXPECT_EQ(zb, za);
            // One field changed and OK: every other stored value stays, also one the dialog cannot show.
            for (int i = 0; i < pForm->iAnzahlObjekte; ++i) {
                TMyObj* p = pForm->Objekte[i];
                const std::string sZeile = p->pcGetINIString();
                EXPECT_EQ(Dialog(p, true, true), 1) << sZeile;
                EXPECT_EQ(Meldungen(), std::vector<std::string>{}) << sZeile;
                auto Vorher = ZeilenFelder(sZeile), Nachher = ZeilenFelder(p->pcGetINIString());
                const char* pcGeaendert = p->Obj == Statische_Beschriftung     ? "$ColorT"
                                          : p->Obj == LED                     ? "$Taster"
                                          : p->Obj == Dynamische_Beschriftung ? "$ColorLo"
                                                                              : "$AdrAnzeigen";
                EXPECT_NE(Nachher[pcGeaendert], Vorher[pcGeaendert]) << sZeile;
                for (const char* pcKey : {pcGeaendert, "$w", "$h"}) Vorher.erase(pcKey), Nachher.erase(pcKey);
                EXPECT_EQ(Nachher, Vorher) << sZeile;
            }
        }
    }
    iAnzahlMessbereicheEingabe = iAnzahlMessbereicheAusgabe = 0;
}
