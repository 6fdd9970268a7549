#include "zones/ZoneOpaque.h"

#include <string_view>
#include <utility>

#include "qrb/StructQRB.h"
#include "qrb/TypesZones.h"
#include "zones/AdvControle.h"
#include "zones/OutilsLigneZone.h"
#include "zones/RegistreZones.h"
#include "zones/StructFenetreIntegree.h"
#include "zones/SurfaceConception.h"

namespace {

constexpr std::string_view CleConteneur = "IdContainer";
// Content size of a placeholder whose line gives none.
constexpr int LargeurDefaut = 120;
constexpr int HauteurDefaut = 20;

// Pieces of `texte` split at every comma that no backslash precedes (an escaped comma stays in
// its piece, as the line reader sees it); with `virgule`, at every comma, and "%virgule%" written
// back as an escaped comma. Every part is kept, empty ones too; none for an empty text.
std::vector<std::string> Decoupe(std::string_view texte, bool virgule)
{
    std::vector<std::string> pieces;
    if (texte.empty())
        return pieces;
    size_t d = 0;
    for (size_t i = 0;; ++i) {
        if (i < texte.size() && (texte[i] != ',' || (!virgule && i > 0 && texte[i - 1] == '\\')))
            continue;
        const std::string_view p = texte.substr(d, i - d);
        pieces.push_back(virgule ? detail::RemplaceJetonsVirgule(p, "\\,") : std::string(p));
        if (i >= texte.size())
            return pieces;
        d = i + 1;
    }
}

// The key of a piece: the text before its first "=", without surrounding blanks.
std::string_view CleDe(std::string_view piece)
{
    std::string_view cle = piece.substr(0, piece.find('='));
    while (!cle.empty() && static_cast<unsigned char>(cle.front()) <= 32)
        cle.remove_prefix(1);
    while (!cle.empty() && static_cast<unsigned char>(cle.back()) <= 32)
        cle.remove_suffix(1);
    return cle;
}

// An IdContainer item naming a container (an empty one names none and stays as read).
bool NommeConteneur(std::string_view piece)
{
    const size_t egal = piece.find('=');
    if (egal == std::string_view::npos || CleDe(piece) != CleConteneur)
        return false;
    for (const char c : piece.substr(egal + 1))
        if (static_cast<unsigned char>(c) > 32)
            return true;
    return false;
}

} // namespace

TZoneOpaque::TZoneOpaque(TStructFenetreIntegree* surface, TtplBlocQRB* bloc, std::string mot)
    : TTableauZoneType(surface, bloc), MotType(std::move(mot))
{
    CodeType = DonneCodeTypeZone(MotType);
}

TZoneOpaque::~TZoneOpaque() = default;

void TZoneOpaque::FixeLigne(std::string ligne, std::string ligneUTF8, std::vector<int> positionsUTF8,
                            int nombrePieces)
{
    Ligne = std::move(ligne);
    LigneUTF8 = std::move(ligneUTF8);
    PositionsUTF8 = std::move(positionsUTF8);
    NombrePieces = nombrePieces;
}

void TZoneOpaque::CreeControle(TSurfaceConception* proprietaire, int gauche, int haut, int largeur, int hauteur)
{
    ComposantProprietaire = proprietaire;
    if (!proprietaire)
        return;
    const FabriqueControleZone fabrique = proprietaire->DonneRegistre().DonneControleOpaque();
    AttacheControle(fabrique ? fabrique(*this, proprietaire, gauche, haut, largeur, hauteur) : nullptr);
    if (!Controle)
        return;
    Controle->AffecteTexte(MotType);
    if (MobileOk)
        Controle->AfficheMarqueurMobile();
}

bool TZoneOpaque::AfficheProprietes(TSurfaceConception*, TObjetADeplacer*, bool)
{
    return false;
}

void TZoneOpaque::EcritLigneZone(std::string& texte, const std::string& indentation)
{
    texte += indentation;
    if (!LigneBrute.empty()) {
        texte += LigneBrute;
        texte += "\r\n";
        return;
    }
    texte += '[';
    const bool dansConteneur = DonneesSurface && DonneesSurface->ZoneConteneur && !IdContainer.empty();
    // A reference dropped outside every container leaves the line without its IdContainer item.
    const bool sansConteneur = !dansConteneur && IdContainer.empty() && Ligne.find(CleConteneur) != std::string::npos;
    if (LigneUTF8.empty() && !dansConteneur && !sansConteneur) {
        texte += Ligne;
        texte += "]\r\n";
        return;
    }
    std::vector<std::string> pieces8 = Decoupe(Ligne, false);
    const std::vector<std::string> piecesU = Decoupe(LigneUTF8, true);
    if (dansConteneur)
        for (std::string& p : pieces8)
            if (CleDe(p) == CleConteneur)
                p = std::string(CleConteneur) + "=" + IdContainer;
    const size_t total = pieces8.size() + piecesU.size();
    const bool enPlace = PositionsUTF8.size() == piecesU.size() && NombrePieces == static_cast<int>(total);
    TStructureQRB* doc = piecesU.empty() ? nullptr : detail::DocumentDe(BlocProprietaire);
    bool premier = true;
    size_t i8 = 0, iu = 0;
    for (size_t k = 0; k < total; ++k) {
        const bool prendU = enPlace ? iu < PositionsUTF8.size() && PositionsUTF8[iu] == static_cast<int>(k)
                                    : i8 >= pieces8.size();
        if (prendU && !doc) {   // no document to keep the text: nothing to write it with
            ++iu;
            continue;
        }
        if (!prendU && sansConteneur && NommeConteneur(pieces8[i8])) {
            ++i8;
            continue;
        }
        if (!premier)
            texte += ',';
        premier = false;
        texte += prendU ? doc->AjouteTraduction(piecesU[iu++]) : pieces8[i8++];
    }
    texte += "]\r\n";
}

void TZoneOpaque::ActualiseControle(bool rafraichir)
{
    if (Controle) {
        if (Controle->DonneLargeurContenu() <= 0)
            Controle->AffecteLargeurContenu(LargeurDefaut);
        if (Controle->DonneHauteurContenu() <= 0)
            Controle->AffecteHauteurContenu(HauteurDefaut);
    }
    TTableauZoneType::ActualiseControle(rafraichir);
}

TZoneOpaque* CommeZoneOpaque(TTableauZoneType* zone)
{
    return dynamic_cast<TZoneOpaque*>(zone);
}

const TZoneOpaque* CommeZoneOpaque(const TTableauZoneType* zone)
{
    return dynamic_cast<const TZoneOpaque*>(zone);
}
