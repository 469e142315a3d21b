// What the input controls of a property dialog showed when it was filled.
//
// A control cannot show every value a panel file may hold (an address
// beyond its range, a picture by a Windows path, a list entry that does not
// exist). A field the user left as shown keeps the object's stored value,
// whatever it is; only what the user changed is read, checked and stored.
#pragma once

#include <QString>

#include <map>

class QWidget;

class TGezeigteWerte {
public:
    // Notes the state of every input control below pDialog: the text of a
    // line edit and of a label, the entry of a list, the tick of a check or
    // radio button, the ticks of a check list.
    void Merken(const QWidget* pDialog);
    // Whether the control is as noted; false when nothing was noted.
    bool bWieGezeigt(const QWidget* pControl) const;
    // Forgets what was noted: every control then counts as changed.
    void Vergessen() { m_Zustand.clear(); }

private:
    static QString Zustand(const QWidget* pControl);
    std::map<const QWidget*, QString> m_Zustand;
};
