/*
 * Fills, selects and reads drop-down lists through the bytes kept as item data, while the
 * converted text serves for display only. DonneChaines and TrieSansCasse prepare a string list for
 * AjouteEntree.
 */
#include "shell/qt/ListesDialogues.h"

#include <QComboBox>
#include <algorithm>

#include "base/ListeStrings.h"
#include "platform/CodePage.h"
#include "platform/qt/QtPlatform.h"

namespace dlg {

void AjouteEntree(QComboBox* liste, const std::string& texte)
{
    liste->addItem(plat::VersQString(texte), QByteArray::fromStdString(texte));
}

void SelectionneEntree(QComboBox* liste, const std::string& texte)
{
    for (int i = 0; i < liste->count(); ++i)
        if (plat::EgalSansCasse(liste->itemData(i).toByteArray().toStdString(), texte)) {
            liste->setCurrentIndex(i);
            return;
        }
    liste->setCurrentIndex(-1);
}

std::string EntreeChoisie(const QComboBox* liste)
{
    return liste->currentIndex() < 0 ? std::string() : liste->currentData().toByteArray().toStdString();
}

std::vector<std::string> DonneChaines(const TListeStrings& liste)
{
    std::vector<std::string> textes;
    // Null strings are skipped, so the result can be shorter than the list.
    for (int i = 0; i < liste.DonneNombre(); ++i)
        if (const std::string* s = liste.DonneChaine(i))
            textes.push_back(*s);
    return textes;
}

void TrieSansCasse(std::vector<std::string>& textes)
{
    std::stable_sort(textes.begin(), textes.end(), [](const std::string& a, const std::string& b) {
        const int c = plat::CompareSansCasse(a, b);
        // Texts that differ only in case are ordered by their bytes: "A" comes before "a", which
        // gives a fixed order.
        return c != 0 ? c < 0 : a < b;
    });
}

} // namespace dlg
