// The LED dialog: the operand rules for new and existing objects, the
// refused entries, what OK writes and Cancel keeps, system variables, hot
// keys, colours and the preview, help, both mnemonic syntaxes.
#include "ObjektDialogTestHilfe.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "DlgLEDForm.h"
#include "Einstellungen.h"
#include "Hilfe.h"
#include "HauptForm.h"
#include "MyObj.h"
#include "PoolText.h"
#include "Programm.h"
#include "SystemVariablen.h"
#include "WinDialoge.h"
#include "WinProzess.h"
#include "WinRegistry.h"

using namespace dlgtest;

namespace {

const char* cBestehend =
    "$Obj=3,$Op=A,$Adr=7,$Bit=3,$ColorHi=255,$ColorLo=128,$DBNR=0,$Clickable=1,$Variable=4,"
    "$HotKeyAktiv=0,$HotKey=75,$Grundstellung=0,$GrafikAbs=0,$GrafikAkt=0,$Grafik1=,$Grafik0=,"
    "$MoveNr=-1,$MoveAktiv=0,$Taster=0,$x=10,$y=20,$w=12,$h=12";

struct LEDDialog : DialogTest {
    void SetUp() override
    {
        DialogTest::SetUp();
        LED_E_HI = 0x00FF01;
        LED_E_LO = 0x000102;
        LED_A_HI = 0x0000FE;
        LED_A_LO = 0x030303;
    }
};

} // namespace

TEST_F(LEDDialog, NeuesObjektFolgtDenOperandenregeln)
{
    TMyObj* pObj = NeuesObjekt(LED);
    pObj->ColorHi = 0x111111;
    TDlgLED d(pForm, true, pObj);
    EXPECT_EQ(d.cbOperand->currentIndex(), 0);
    EXPECT_EQ(d.FarbeHi, LED_E_HI);
    EXPECT_EQ(d.FarbeLo, LED_E_LO);
    EXPECT_TRUE(d.cbLEDClickable->isChecked());
    EXPECT_TRUE(d.cbE_Grundstellung->isEnabled());
    EXPECT_FALSE(d.eDBNr->isEnabled());
    EXPECT_FALSE(d.cbAnzahl->isHidden());
    EXPECT_FALSE(d.lWieViele->isHidden());
    EXPECT_EQ(d.cbAnzahl->count(), 32);
    EXPECT_EQ(d.cbAnzahl->currentText(), "1");
    EXPECT_TRUE(d.lGrafik1File->text().isEmpty());
    EXPECT_TRUE(d.rbLED_Operand->isChecked());

    d.cbOperand->setCurrentIndex(1);   // output
    EXPECT_EQ(d.FarbeHi, LED_A_HI);
    EXPECT_EQ(d.FarbeLo, LED_A_LO);
    EXPECT_FALSE(d.cbLEDClickable->isChecked());
    EXPECT_FALSE(d.cbE_Grundstellung->isEnabled());
    d.cbOperand->setCurrentIndex(2);   // M keeps the colours
    EXPECT_EQ(d.FarbeHi, LED_A_HI);
    EXPECT_TRUE(d.cbLEDClickable->isChecked());
    d.cbOperand->setCurrentIndex(3);
    EXPECT_TRUE(d.eDBNr->isEnabled());

    // Choosing a variable selects its radio button.
    d.cbVariable->setCurrentIndex(2);
    EXPECT_TRUE(d.rbLED_Variable->isChecked());
}

TEST_F(LEDDialog, BestehendesObjektBehaeltFarbenUndKlickUndAbbruchAendertNichts)
{
    TMyObj* pObj = ObjektAusZeile(cBestehend);
    const std::string sVorher = pObj->pcGetINIString();
    {
        TDlgLED d(pForm, false, pObj);
        EXPECT_EQ(d.cbOperand->currentIndex(), 1);
        EXPECT_EQ(d.FarbeHi, 255);
        EXPECT_EQ(d.FarbeLo, 128);
        EXPECT_TRUE(d.cbLEDClickable->isChecked());   // an output, but set so
        EXPECT_TRUE(d.rbLED_Variable->isChecked());
        EXPECT_EQ(d.cbVariable->currentText(), "$STOP");
        EXPECT_TRUE(d.cbAnzahl->isHidden());
        EXPECT_TRUE(d.lAnzahl->isHidden());
        EXPECT_TRUE(d.lWieViele->isHidden());
        EXPECT_EQ(d.eHotkey->text(), "K");
        EXPECT_FALSE(d.cbHotkeyAktiv->isChecked()) << "as stored";
        EXPECT_EQ(d.lGrafik1File->text(), "<------->");
        EXPECT_EQ(d.lGrafik0File->text(), "<------->");
        EXPECT_EQ(d.cbBit->currentIndex(), 3);
        EXPECT_EQ(d.eByteAdr->text(), "7");
        // Changing everything and cancelling writes nothing.
        d.cbOperand->setCurrentIndex(0);
        EXPECT_EQ(d.FarbeHi, 255);   // the operand rules leave it alone
        EXPECT_TRUE(d.cbLEDClickable->isChecked());
        d.eByteAdr->setText("99");
        d.cbLEDClickable->setChecked(false);
        d.bAbbruch->click();
        EXPECT_EQ(d.result(), 2);
    }
    EXPECT_EQ(pObj->pcGetINIString(), sVorher);

    TDlgLED d(pForm, false, pObj);
    d.bOkClick();
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(pObj->Variable, SYSVAR_STOP);
    EXPECT_TRUE(pObj->Clickable);   // $STOP keeps it
    EXPECT_TRUE(pObj->HotKeyAktiv == false);
    EXPECT_TRUE(pObj->Grafik1.empty());
    EXPECT_TRUE(pObj->Grafik0.empty());
    EXPECT_EQ(pObj->ColorHi, 255);
    EXPECT_EQ(pObj->Op, 'A');
}

// A key stored without its tick opens unticked and OK keeps it so; a typed key ticks it.
TEST_F(LEDDialog, HotkeyOhneAktivFlagWirdErstBeimTippenAktiv)
{
    TMyObj* pObj = ObjektAusZeile(cBestehend);
    pObj->Variable = 0;
    {
        TDlgLED d(pForm, false, pObj);
        EXPECT_TRUE(d.rbLED_Operand->isChecked());
        EXPECT_FALSE(d.cbHotkeyAktiv->isChecked());
        d.bOkClick();
        ASSERT_EQ(d.result(), 1);
        EXPECT_FALSE(pObj->HotKeyAktiv);
        EXPECT_EQ(pObj->HotKey, 'K');
    }
    TDlgLED d(pForm, false, pObj);
    d.eHotkey->setText("k");   // lower case as typed
    EXPECT_TRUE(d.cbHotkeyAktiv->isChecked());
    d.bOkClick();
    ASSERT_EQ(d.result(), 1);
    EXPECT_TRUE(pObj->HotKeyAktiv);
    EXPECT_EQ(pObj->HotKey, 'k');
    // A blank clears the flag.
    TDlgLED d2(pForm, false, pObj);
    d2.eHotkey->setText(" ");
    EXPECT_FALSE(d2.cbHotkeyAktiv->isChecked());
}

TEST_F(LEDDialog, HotkeyAusserhalbVonAsciiWirdAbgelehnt)
{
    TMyObj* pObj = ObjektAusZeile(cBestehend);
    const std::string sVorher = pObj->pcGetINIString();
    // "ä" would be stored as its Latin-1 byte, "€" as 0, no key at all.
    for (const char* pcTaste : {"ä", "€"}) {
        TDlgLED d(pForm, false, pObj);
        d.eHotkey->setText(QString::fromUtf8(pcTaste));
        d.bOkClick();
        EXPECT_EQ(d.result(), 0) << pcTaste;
        EXPECT_EQ(Meldungen(), std::vector<std::string>{PoolTextFormat(6704, "%s", pcTaste)});
        EXPECT_EQ(d.eHotkey->text(), QString::fromUtf8(pcTaste));
        d.bAbbruch->click();
        EXPECT_EQ(pObj->pcGetINIString(), sVorher) << pcTaste;
    }
    // Mended in the open dialog, OK takes it.
    TDlgLED d(pForm, false, pObj);
    d.eHotkey->setText(QString::fromUtf8("ä"));
    d.bOkClick();
    EXPECT_EQ(Meldungen().size(), 1u);
    d.eHotkey->setText("7");
    d.bOkClick();
    EXPECT_EQ(d.result(), 1);
    EXPECT_EQ(pObj->HotKey, '7');
    EXPECT_TRUE(Meldungen().empty());
}

TEST_F(LEDDialog, ZahlenAusserhalbIhresFeldesWerdenAbgelehntNichtUmgebrochen)
{
    TMyObj* pObj = NeuesObjekt(LED);
    const std::string sVorher = pObj->pcGetINIString();
    struct Fall { const char* cAdr; const char* cDB; int iErgebnis; unsigned long ulText; };
    const Fall faelle[] = {
        {"5001", "0", 0, 1072},
        {"70000", "0", 0, 1072},   // would wrap to 4464
        {"99999999999", "0", 0, 1072},
        {"12", "65536", 0, 6400},  // would wrap to 0
    };
    for (const Fall& f : faelle) {
        TDlgLED d(pForm, true, pObj);
        // A variable and another operand chosen before the refusal are not
        // stored either.
        d.cbOperand->setCurrentIndex(2);
        d.rbLED_Variable->setChecked(true);
        d.cbVariable->setCurrentIndex(d.cbVariable->findText("$TRUE"));
        d.eByteAdr->setText(f.cAdr);
        d.eDBNr->setText(f.cDB);
        d.bOkClick();
        EXPECT_EQ(d.result(), f.iErgebnis) << f.cAdr << " " << f.cDB;
        EXPECT_EQ(Meldungen(), std::vector<std::string>{PoolText(f.ulText)}) << f.cAdr << " " << f.cDB;
        // Still open with the entry as typed.
        EXPECT_EQ(d.eByteAdr->text(), f.cAdr);
        d.bAbbruch->click();
        EXPECT_EQ(d.result(), 2);
        EXPECT_EQ(pObj->pcGetINIString(), sVorher) << f.cAdr;
    }
    for (const char* cAdr : {"5000", "0", " 0 "}) {
        TDlgLED d(pForm, true, pObj);
        d.eByteAdr->setText(cAdr);
        d.eDBNr->setText("65535");
        d.bOkClick();
        EXPECT_EQ(d.result(), 1) << cAdr;
        EXPECT_EQ(pObj->Adr, std::string(cAdr) == "5000" ? 5000 : 0);
        EXPECT_EQ(pObj->DBNR, 65535);
    }
    EXPECT_TRUE(Meldungen().empty());

    // Read out of range: a change elsewhere is taken, untouched values stay; only what is typed is checked.
    TMyObj* pDatei = ObjektAusZeile(
        "$Obj=3,$Op=E,$Adr=6000,$Bit=12,$ColorHi=255,$ColorLo=0,$DBNR=0,$Clickable=1,$Variable=77,"
        "$HotKeyAktiv=1,$HotKey=196,$Grundstellung=0,$GrafikAbs=0,$GrafikAkt=0,$Grafik1=,$Grafik0=,"
        "$MoveNr=-1,$MoveAktiv=0,$Taster=0,$x=10,$y=20,$w=12,$h=12");
    TMyObjFelder Erwartet = *pDatei;
    {
        TDlgLED d(pForm, false, pDatei);
        d.cbLEDClickable->setChecked(false);
        d.bOkClick();
        EXPECT_EQ(d.result(), 1);
    }
    Erwartet.Clickable = false;
    EXPECT_TRUE(bGleicheZeile(*pDatei, Erwartet)) << pDatei->pcGetINIString();
    TDlgLED d(pForm, false, pDatei);
    d.eByteAdr->setText("6001");
    d.bOkClick();
    EXPECT_EQ(d.result(), 0);
    EXPECT_EQ(Meldungen(), std::vector<std::string>{PoolText(1072)});
}

TEST_F(LEDDialog, OKSchreibtJedeEigenschaft)
{
    TMyObj* pObj = NeuesObjekt(LED);
    TDlgLED d(pForm, true, pObj);
    d.cbOperand->setCurrentIndex(3);
    d.eByteAdr->setText("42");
    d.cbBit->setCurrentIndex(6);
    d.eDBNr->setText("17");
    d.cbLEDClickable->setChecked(false);
    d.cbAnzahl->setCurrentIndex(4);
    NaechsteFarbAntwort(0x123456);
    d.bFarbeHi->click();
    NaechsteFarbAntwort(std::nullopt);   // cancelled: the colour stays
    d.bFarbeLo->click();
    const int32_t iLo = d.FarbeLo;
    d.cbGrafikImmerAnzeigen->setChecked(true);
    d.cbGrafikAktivieren->setChecked(true);
    d.cbE_Grundstellung->setCurrentIndex(1);
    d.eHotkey->setText("Z");
    d.cbTaster->setChecked(true);
    d.bOkClick();
    ASSERT_EQ(d.result(), 1);
    EXPECT_EQ(pObj->Op, 'D');
    EXPECT_EQ(pObj->Adr, 42);
    EXPECT_EQ(pObj->Bit, 6);
    EXPECT_EQ(pObj->DBNR, 17);
    EXPECT_FALSE(pObj->Clickable);
    EXPECT_EQ(pObj->Anzahl, 5);
    EXPECT_TRUE(pObj->GrafikAbs);
    EXPECT_TRUE(pObj->GrafikAkt);
    EXPECT_TRUE(pObj->Grundstellung);
    EXPECT_TRUE(pObj->HotKeyAktiv);
    EXPECT_EQ(pObj->HotKey, 'Z');
    EXPECT_TRUE(pObj->Taster);
    EXPECT_EQ(pObj->ColorHi, 0x123456);
    EXPECT_EQ(pObj->ColorLo, iLo);
    EXPECT_EQ(pObj->Variable, 0);

    // The standard colours take the working colours, in memory only.
    d.bStandardOutputFarbe->click();
    EXPECT_EQ(LED_A_HI, 0x123456);
    EXPECT_EQ(LED_A_LO, iLo);
}

// The last bit of a byte and a data block and byte above 255: shown and
// written back as they are, by the operand group that both operand dialogs
// share.
TEST_F(LEDDialog, BitSiebenUndDatenbausteinUeber255KommenGanzZurueck)
{
    TMyObj* pObj = ObjektAusZeile(
        "$Obj=3,$Op=D,$Adr=300,$Bit=7,$ColorHi=255,$ColorLo=128,$DBNR=300,$Clickable=1,"
        "$Variable=0,$x=10,$y=20,$w=12,$h=12");
    ASSERT_EQ(pObj->Bit, 7);
    {
        TDlgLED d(pForm, false, pObj);
        ASSERT_EQ(d.cbBit->count(), 8);
        EXPECT_EQ(d.cbBit->itemText(7), "7");
        EXPECT_EQ(d.cbBit->currentText(), "7");
        EXPECT_EQ(d.eByteAdr->text(), "300");
        EXPECT_EQ(d.eDBNr->text(), "300");
        d.bOkClick();
        ASSERT_EQ(d.result(), 1);
    }
    EXPECT_EQ(pObj->Bit, 7);
    EXPECT_EQ(pObj->Adr, 300);
    EXPECT_EQ(pObj->DBNR, 300);

    pObj->Bit = 2;
    TDlgLED d(pForm, false, pObj);
    d.cbBit->setCurrentIndex(7);
    d.bOkClick();
    ASSERT_EQ(d.result(), 1);
    EXPECT_EQ(pObj->Bit, 7);
    EXPECT_TRUE(Meldungen().empty());
}

TEST_F(LEDDialog, VariableTrueLoeschtKlickHotkeyUndAnzahl)
{
    TMyObj* pObj = NeuesObjekt(LED);
    TDlgLED d(pForm, true, pObj);
    d.cbAnzahl->setCurrentIndex(7);
    d.eHotkey->setText("A");
    d.eByteAdr->setText("3");
    d.rbLED_Variable->setChecked(true);
    d.cbVariable->setCurrentIndex(d.cbVariable->findText("$TRUE"));
    d.bOkClick();
    ASSERT_EQ(d.result(), 1);
    EXPECT_EQ(pObj->Variable, SYSVAR_TRUE);
    EXPECT_FALSE(pObj->Clickable);
    EXPECT_FALSE(pObj->HotKeyAktiv);
    EXPECT_EQ(pObj->Anzahl, 1);
    EXPECT_EQ(pObj->Adr, 3);   // the operand is written all the same
    // The variables offered are the boolean ones, in table order.
    QStringList namen;
    for (int i = 0; i < d.cbVariable->count(); ++i) namen << d.cbVariable->itemText(i);
    EXPECT_EQ(namen.join(' '), "$RUN $STOP $PELMORA $SIMATIC_NET $TCPIP_ACTIVE $TRUE $FALSE");

    // An existing clickable $STOP LED changed to $TRUE loses its click.
    TMyObj* pStop = ObjektAusZeile(cBestehend);
    ASSERT_TRUE(pStop->Clickable);
    TDlgLED d2(pForm, false, pStop);
    d2.cbVariable->setCurrentIndex(d2.cbVariable->findText("$TRUE"));
    d2.bOkClick();
    EXPECT_EQ(pStop->Variable, SYSVAR_TRUE);
    EXPECT_FALSE(pStop->Clickable);
}

TEST_F(LEDDialog, BeideMnemoniken)
{
    // International syntax: the lists show I and Q; a stored German letter stays while the list is left as shown,
    // and a chosen entry takes the syntax's letter.
    SprachenSetzen(2, 0);
    TMyObj* pObj = ObjektAusZeile(cBestehend);
    pObj->Variable = 0;
    pObj->Op = 'E';
    // The operand after OK once these entries were chosen in turn.
    const auto Waehlen = [&](std::initializer_list<int> aEintraege) {
        TDlgLED dw(pForm, false, pObj);
        for (const int i : aEintraege) dw.cbOperand->setCurrentIndex(i);
        dw.bOkClick();
        return pObj->Op;
    };
    {
        TDlgLED d(pForm, false, pObj);
        EXPECT_EQ(d.cbOperand->itemText(0), "I");
        EXPECT_EQ(d.cbOperand->itemText(1), "Q");
        EXPECT_EQ(d.cbOperand->currentIndex(), 0);
        EXPECT_EQ(d.windowTitle().toStdString(), PoolText(1209));
        d.bOkClick();
    }
    EXPECT_EQ(pObj->Op, 'E');
    EXPECT_EQ(Waehlen({1}), 'Q');
    SprachenSetzen(1, 1);
    TDlgLED d(pForm, false, pObj);
    EXPECT_EQ(d.cbOperand->currentIndex(), 1);
    EXPECT_EQ(d.cbOperand->itemText(1), "A");
    d.bOkClick();
    EXPECT_EQ(pObj->Op, 'Q');
    EXPECT_EQ(Waehlen({0, 1}), 'Q') << "chosen back as shown";
    EXPECT_EQ(Waehlen({0}), 'E');
    // A lower-case letter from a panel file shows as the entry of the
    // letter it acts as, and stays as the file has it. A letter the LED
    // does not act on (P included) shows no entry rather than an input.
    for (const auto& [cKlein, iEintrag] : {std::pair{'e', 0}, {'i', 0}, {'a', 1}, {'q', 1}, {'m', 2}, {'d', 3},
                                           {'P', -1}, {'x', -1}, {'\0', -1}}) {
        pObj->Op = cKlein;
        TDlgLED dk(pForm, false, pObj);
        EXPECT_EQ(dk.cbOperand->currentIndex(), iEintrag) << cKlein;
        dk.bOkClick();
        EXPECT_EQ(pObj->Op, cKlein);
    }
    // So for a bit beyond 7 and a variable the LED list does not hold (a
    // counter), which light nothing in RUN. With a variable, letter and bit
    // are not used: the lists keep their first entries as a default.
    pObj->Op = 'E';
    pObj->Bit = 9;
    for (const int32_t iVariable : {int32_t{0}, int32_t{SYSVAR_CYCLIC_COUNTER}}) {
        pObj->Variable = iVariable;
        {
            TDlgLED dk(pForm, false, pObj);
            EXPECT_EQ(dk.cbBit->currentIndex(), iVariable == 0 ? -1 : 0);
            EXPECT_EQ(dk.cbVariable->currentIndex(), iVariable == 0 ? 0 : -1);
            EXPECT_EQ(dk.rbLED_Variable->isChecked(), iVariable != 0);
            dk.bOkClick();
        }
        EXPECT_EQ(pObj->Bit, 9);
        EXPECT_EQ(pObj->Variable, iVariable);
    }
    pObj->Op = 'x';
    TDlgLED dv(pForm, false, pObj);
    EXPECT_EQ(dv.cbOperand->currentIndex(), 0) << "a default beside a variable";
}

TEST_F(LEDDialog, VorschauBlinktUndZeigtBeiGrafikEinKreuz)
{
    TMyObj* pObj = NeuesObjekt(LED);
    TDlgLED d(pForm, false, pObj);
    d.FarbeHi = 0x0000FF;   // red
    d.FarbeLo = 0xFF0000;   // blue
    auto Mitte = [&d] { return d.PaintBox->grab().toImage().pixelColor(117 / 2, 40 / 2); };
    d.FarbVorschauZeichnen(true);
    EXPECT_EQ(Mitte(), QColor(255, 0, 0));
    d.FarbVorschauZeichnen(false);
    EXPECT_EQ(Mitte(), QColor(0, 0, 255));
    // The timer alternates, and the state outlives the dialog.
    const bool bVorher = TDlgLED::bBlinkZustand;
    d.Timer1Timer();
    EXPECT_EQ(d.bVorschauEin, bVorher);
    EXPECT_NE(TDlgLED::bBlinkZustand, bVorher);
    {
        TDlgLED d2(pForm, false, pObj);
        d2.Timer1Timer();
        EXPECT_EQ(d2.bVorschauEin, !bVorher);
    }
    EXPECT_TRUE(d.lGrafikIstAktiviert->isHidden());
    d.cbGrafikAktivieren->setChecked(true);
    EXPECT_FALSE(d.bFarbeHi->isEnabled());
    EXPECT_FALSE(d.gbVorschau->isEnabled());
    EXPECT_FALSE(d.lGrafikIstAktiviert->isHidden());
    EXPECT_EQ(d.PaintBox->grab().toImage().pixelColor(0, 0), QColor(0, 0, 0));
    d.cbGrafikAktivieren->setChecked(false);
    EXPECT_TRUE(d.bFarbeLo->isEnabled());
}

TEST_F(LEDDialog, F1UndHilfeKnopfZeigenDieSeite)
{
    TMyObj* pObj = NeuesObjekt(LED);
    TDlgLED d(pForm, false, pObj);
    AufgezeichneteStartsLoeschen();
    // Also when an entry field has the focus.
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(d.eByteAdr, &f1);
    std::string sSeite;
    ASSERT_TRUE(bRegWertLesen(cHilfeSchluessel, cHilfeWert, sSeite));
    EXPECT_EQ(sSeite, cExeVerzeichnis + "__system/HELP/DE/DlgLED.htm");
    EXPECT_EQ(AufgezeichneteStarts().size(), 1u);
    EXPECT_TRUE(Meldungen().empty());
}
