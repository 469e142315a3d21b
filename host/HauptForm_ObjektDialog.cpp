// Main window: the property dialog of a panel object, chosen by its kind.
// Used for a new object before it is inserted and for an existing one.
#include "HauptForm.h"

#include "DlgAnalog.h"
#include "DlgDynamischerText.h"
#include "DlgLEDForm.h"
#include "DlgNeuStatischerTextForm.h"
#include "Messbereiche.h"
#include "MyObj.h"
#include "WinDialoge.h"

int32_t THauptformular::ObjektEigenschaftenDialog(TMyObj* pObj, bool bNeu)
{
    StatusTextSetzen(iPanelMeldung, "");
    if (!pObj) return 0;
    int32_t iErgebnis = 0;
    // After OK the object applies its properties to itself (its size from
    // its text or its pictures) when any of them changed: OK without a
    // change keeps an existing object as it was, a size that differs from
    // what this font or the pictures give included. After Cancel it stays
    // exactly as it was.
    const TMyObjFelder Vorher = *pObj;
    auto bAnwenden = [&] { return iErgebnis == 1 && (bNeu || !bGleicheZeile(*pObj, Vorher)); };
    switch (pObj->Obj) {
    case Statische_Beschriftung: {
        TDlgNeuStatischerText dlg(this, bNeu, pObj);
        iErgebnis = iModalAusfuehren(dlg);
        if (bAnwenden()) {
            // A typed text the dialog has stored (a blank one as blanks); a
            // text left as shown stays as the panel file gave it, an empty
            // one too, and only the width grows to it.
            const std::string sText = pObj->Text0;
            pObj->SetEigenschaftenStaticText(sText, pObj->ColorLo, pObj->ColorHi, pObj->Transparent);
            pObj->Text0 = sText;
        }
        break;
    }
    case Dynamische_Beschriftung: {
        TDlgDynamischerTextForm dlg(this, bNeu, pObj);
        iErgebnis = iModalAusfuehren(dlg);
        if (bAnwenden()) pObj->SetEigenschaftenDynamischerText(pObj, -1, -1);
        break;
    }
    case LED: {
        TDlgLED dlg(this, bNeu, pObj);
        iErgebnis = iModalAusfuehren(dlg);
        if (bAnwenden()) pObj->SetEigenschaftenLED(pObj, -1, -1);
        break;
    }
    case AnalogEingang: {
        TDlgAnalog dlg(this, MessbereicheEingabe, iAnzahlMessbereicheEingabe, pObj, bNeu);
        iErgebnis = iModalAusfuehren(dlg);
        break;
    }
    case AnalogerAusgang: {
        TDlgAnalog dlg(this, MessbereicheAusgabe, iAnzahlMessbereicheAusgabe, pObj, bNeu);
        iErgebnis = iModalAusfuehren(dlg);
        break;
    }
    default:
        return 0;
    }
    if (iErgebnis == 1) pObj->Zeichnen();
    return iErgebnis;
}
