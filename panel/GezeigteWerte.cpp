#include "GezeigteWerte.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

QString TGezeigteWerte::Zustand(const QWidget* p)
{
    if (auto* e = qobject_cast<const QLineEdit*>(p)) return e->text();
    if (auto* l = qobject_cast<const QLabel*>(p)) return l->text();
    if (auto* c = qobject_cast<const QComboBox*>(p)) return QString::number(c->currentIndex()) + c->currentText();
    if (auto* b = qobject_cast<const QAbstractButton*>(p)) return b->isChecked() ? "1" : "0";
    if (auto* l = qobject_cast<const QListWidget*>(p)) {
        QString s;
        for (int i = 0; i < l->count(); ++i) s += l->item(i)->checkState() == Qt::Checked ? '1' : '0';
        return s;
    }
    return QString();
}

void TGezeigteWerte::Merken(const QWidget* pDialog)
{
    m_Zustand.clear();
    for (const QWidget* p : pDialog->findChildren<const QWidget*>()) m_Zustand[p] = Zustand(p);
}

bool TGezeigteWerte::bWieGezeigt(const QWidget* pControl) const
{
    const auto it = m_Zustand.find(pControl);
    return it != m_Zustand.end() && it->second == Zustand(pControl);
}
