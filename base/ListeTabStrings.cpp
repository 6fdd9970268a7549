/*
 * Keeps a table as separately allocated rows, each a keyless TListeStrings whose index is the
 * column. AjouteLigne fills it, while row searches and sorts work on the first cell. Column names
 * are read from whichever row is first, so DonneIndiceColonne has to be asked before a sort moves
 * the header row.
 */
#include "base/ListeTabStrings.h"

#include <algorithm>

#include "platform/CodePage.h"

namespace {

const std::string* PremiereCellule(const TElementTabStrings* ligne)
{
    return ligne ? ligne->Cellules.DonneChaine(0) : nullptr;
}

} // namespace

void TListeTabStrings::AjouteLigne(Texte t1, Texte t2, Texte t3, Texte t4, Texte t5, Texte t6, Texte t7, Texte t8,
                                   Texte t9)
{
    auto ligne = std::make_unique<TElementTabStrings>();
    // Column 0 is created in every row because searches and sorts read it. Absent later texts
    // leave no gap: with only t1 and t3 given, t3 lands in column 1.
    ligne->Cellules.Ajoute(t1.value_or(std::string_view()));
    for (const Texte& t : {t2, t3, t4, t5, t6, t7, t8, t9}) {
        if (t) ligne->Cellules.Ajoute(*t);
    }
    lignes_.push_back(std::move(ligne));
}

std::string* TListeTabStrings::DonneCellule(int ligne, int colonne)
{
    if (ligne < 0 || ligne >= DonneNombre()) return nullptr;
    return lignes_[ligne]->Cellules.DonneChaine(colonne);
}

const std::string* TListeTabStrings::DonneCellule(int ligne, int colonne) const
{
    return const_cast<TListeTabStrings*>(this)->DonneCellule(ligne, colonne);
}

std::string* TListeTabStrings::ChercheLigne(std::string_view texte, bool ignoreCasse)
{
    for (auto& l : lignes_) {
        std::string* c = l->Cellules.DonneChaine(0);
        if (c && (ignoreCasse ? plat::EgalSansCasse(*c, texte) : *c == texte)) return c;
    }
    return nullptr;
}

const std::string* TListeTabStrings::ChercheLigne(std::string_view texte, bool ignoreCasse) const
{
    return const_cast<TListeTabStrings*>(this)->ChercheLigne(texte, ignoreCasse);
}

int TListeTabStrings::DonneIndiceColonne(std::string_view texte) const
{
    return lignes_.empty() ? -1 : lignes_.front()->Cellules.DonneIndice(texte);
}

void TListeTabStrings::TrieCroissant()
{
    // Only the row pointers move, so cell pointers handed out earlier remain valid, and rows with
    // equal first cells keep their order.
    std::stable_sort(lignes_.begin(), lignes_.end(), [](const auto& a, const auto& b) {
        return CompareLignesCroissant(a.get(), b.get()) < 0;
    });
}

void TListeTabStrings::TrieDecroissant()
{
    std::stable_sort(lignes_.begin(), lignes_.end(), [](const auto& a, const auto& b) {
        return CompareLignesDecroissant(a.get(), b.get()) < 0;
    });
}

int CompareLignesCroissant(const TElementTabStrings* a, const TElementTabStrings* b)
{
    // A missing row or first cell compares as the empty text, hence comes first here and last in
    // descending order.
    return CompareChainesCroissant(PremiereCellule(a), PremiereCellule(b));
}

int CompareLignesDecroissant(const TElementTabStrings* a, const TElementTabStrings* b)
{
    return CompareChainesDecroissant(PremiereCellule(a), PremiereCellule(b));
}
