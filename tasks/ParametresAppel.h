#pragma once
// What a call task carries to its target, as stored in its tpl_lien block: the field
// initialisations of a creation, the passed parameters of a call or an edition, the
// multi-edition query and the storage of the PDF in a record; and the codes of the PDF display.
#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/TableCles.h"

class TtplBlocQRB;
class TStructureQRB;

// A field of the target filled, at creation, with the value of a zone of the caller.
struct TInitialisationCle {
    std::string ZoneSource;
    std::string ChampCible;
};
// A zone of the caller handed to the target under an alias (may be empty).
struct TParametreTransmis {
    std::string Zone;
    std::string Alias;
};
using TListeInitialisations = std::vector<std::unique_ptr<TInitialisationCle>>;
using TListeParametresTransmis = std::vector<std::unique_ptr<TParametreTransmis>>;

// InitialisationCle<n> = "source;field" from 1 until one is empty or absent; a value without
// ";" gives no entry.
void LitInitialisations(const TtplBlocQRB& bloc, TListeInitialisations& liste);
// Every InitialisationCle<n> removed, whatever its number, then entry i written as number i + 1.
void EcritInitialisations(TtplBlocQRB& bloc, const TListeInitialisations& liste);
// The older unnumbered pair first (when its zone is not empty), then NomVariable<n> and
// ZoneTransmise<n> from 1 until ZoneTransmise<n> is empty or absent.
void LitParametresTransmis(const TtplBlocQRB& bloc, TListeParametresTransmis& liste);
// Removes the unnumbered pair and every NomVariable<n> and ZoneTransmise<n>.
void SupprimeParametresTransmis(TtplBlocQRB& bloc);
// Entry i as NomVariable<i+1> then ZoneTransmise<i+1>; entries without a zone are left out, so
// that the series reads back whole.
void EcritParametresTransmis(TtplBlocQRB& bloc, const TListeParametresTransmis& liste);
// Deep copy.
TListeParametresTransmis CopieParametresTransmis(const TListeParametresTransmis& liste);

// The alias a zone suggests: the text between its first "." and the next one (the whole
// identifier when it has none), without a leading "P".
std::string ProposeAlias(std::string_view zone);
// The text between the first and the second "." of a field name ("" without ".").
std::string NomChampSeul(std::string_view champ);
// True when two ";"-separated lists hold the same items, in any order.
bool MemesTables(std::string_view anciennes, std::string_view nouvelles);

// Item of the PDF display list for a stored TypeAffichagePDF (0 for an unknown value), and the
// code stored for an item ("" for none).
int IndiceAffichagePDF(std::string_view code);
std::string_view CodeAffichagePDF(int indice);

// The floating panel a form call opens in: on, its position and its closing (the closing list's
// index); written all three when on, all removed when off.
struct TParamPanneauFlottant {
    bool PanneauFlottantOk = false;
    std::string PositionPanneauFlottant, FermeturePanneauFlottant;
    static std::span<const cles::Cle<TParamPanneauFlottant>> Cles();
};

// The document of an edition call: the target given by a formula, the PDF's name, how it is
// shown and the container it is shown in.
struct TParamDocumentPDF {
    bool TraitementCibleFormule = false;
    std::string NomFichierPDF, TypeAffichagePDF, IdConteneur;
    static std::span<const cles::Cle<TParamDocumentPDF>> Cles();
};

// The storage of an edition's PDF in a record.
struct TParamEncapsulationPdf {
    static constexpr int NombrePaires = 12;
    std::string Table, Contenu, Nom, Taille, Type, Date, IdFiche;
    std::array<std::string, NombrePaires> Champs, Valeurs;
    bool Creation = false;
    std::string ListeStandard;

    bool Active() const { return !Table.empty(); }
    void Lit(const TtplBlocQRB& bloc);
    // Writes every key (pairs with both texts only, the list key when not empty).
    void Ecrit(TtplBlocQRB& bloc) const;
    // Removes every key of the storage.
    static void Supprime(TtplBlocQRB& bloc);
};

// The multi-edition settings of an edition task; the query block is a detached copy owned here.
struct TParamMultiEditions {
    TParamMultiEditions();
    ~TParamMultiEditions();
    TParamMultiEditions(const TParamMultiEditions&) = delete;
    TParamMultiEditions& operator=(const TParamMultiEditions&) = delete;

    std::string Tables, Jointure, Zone, Alias, NbExemplaires;
    bool Pagination = false;
    std::unique_ptr<TtplBlocQRB> Requete;

    bool Active() const { return !Tables.empty(); }
    // The values, and a copy of the direct parameters of the first tpl_requete under the
    // block when the block has a direct tpl_requete child.
    void Lit(const TtplBlocQRB& bloc, TStructureQRB& document);
    // The query block, made empty in the document when there is none yet.
    TtplBlocQRB& AssureRequete(TStructureQRB& document);
    // Every direct tpl_requete child removed; ticked: the query attached when it holds an item (in
    // the first old one's place when a key of the multi-edition follows that, else last), the
    // keys written; not ticked: the keys removed but NbExemplairesGenere.
    void Ecrit(TtplBlocQRB& bloc, bool coche);
};
