#pragma once
// What help tables and combo lists share: child blocks of one name told apart by their NomCle,
// and the small writers of their keys.
#include <string>
#include <string_view>
#include <vector>

class TtplBlocQRB;

namespace blocs_nommes {

// The parts of `texte` between separators; none for an empty text.
std::vector<std::string> Decoupe(std::string_view texte, std::string_view separateur);
// "1", or the key deleted.
void EcritDrapeau(TtplBlocQRB& bloc, std::string_view cle, bool actif);
// The value, or the key deleted when it is empty.
void EcritSiNonVide(TtplBlocQRB& bloc, std::string_view cle, std::string_view valeur);

// First direct child block named `nomBloc` whose first NomCle ("" when none) equals `nom`.
TtplBlocQRB* Cherche(const TtplBlocQRB& proprietaire, std::string_view nomBloc, std::string_view nom);
// NomCle of every direct child block named `nomBloc`, in child order.
std::vector<std::string> Noms(const TtplBlocQRB& proprietaire, std::string_view nomBloc);
// A new empty block of that name in the owner's document, inserted with InsereBlocApres(`apres`).
TtplBlocQRB& Cree(TtplBlocQRB& proprietaire, std::string_view nomBloc, std::string_view apres);

} // namespace blocs_nommes
