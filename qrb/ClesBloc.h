#pragma once
// A block's parameters read into and written from a struct through its key table
// (base/TableCles.h), one loop each, in the table's order; a flag is on when its value is "1".
#include <span>
#include <string>

#include "base/TableCles.h"
#include "qrb/StructQRB.h"

namespace cles {

// Every row's member set from the block's key ("" or off when the key is missing).
template <class S>
void LitBloc(const TtplBlocQRB& bloc, S& s, std::span<const Cle<S>> table)
{
    for (const Cle<S>& c : table) {
        if (c.Texte)
            s.*c.Texte = bloc.LitParametre(c.Nom);
        else if (c.Drapeau)
            s.*c.Drapeau = bloc.LitParametre(c.Nom) == "1";
    }
}

// Every row's key written from its member, by the row's rule.
template <class S>
void EcritBloc(TtplBlocQRB& bloc, const S& s, std::span<const Cle<S>> table)
{
    for (const Cle<S>& c : table) {
        if (!c.Texte && !c.Drapeau)
            continue;
        const bool rempli = c.Texte ? !(s.*c.Texte).empty() : s.*c.Drapeau;
        if (c.Regle != Ecriture::Toujours && !rempli) {
            if (c.Regle == Ecriture::SiRempli)
                bloc.SupprimeParametre(c.Nom);
        } else if (c.Texte) {
            bloc.EcritParametre(c.Nom, s.*c.Texte);
        } else {
            bloc.EcritParametre(c.Nom, s.*c.Drapeau ? "1" : "0");
        }
    }
}

// Every row's key deleted.
template <class S>
void SupprimeBloc(TtplBlocQRB& bloc, std::span<const Cle<S>> table)
{
    for (const Cle<S>& c : table)
        bloc.SupprimeParametre(c.Nom);
}

} // namespace cles
