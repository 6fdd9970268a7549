#pragma once
// QRB documents: the item tree of a QRB file (blocks, parameters, comments, entries, forms,
// group and floating-container markers), its reader and its writer, and the operations on
// blocks and parameters that the editors use.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/ChainesUTF8.h"
#include "base/ListeStrings.h"

class TStructureQRB;
class TtplBlocQRB;
class TFormulaireQRB;
class TListeTabStrings;
class TStructFenetreIntegree; // design-surface data (designer)
class TFenetreIntegree;       // design window (designer)

// Kind codes of the items (`TGeneriqueQRB::Type`).
enum : std::uint16_t {
    QRB_COMMENTAIRE = 1,
    QRB_BLOC = 3,
    QRB_PARAMETRE = 4,
    QRB_ENTREE = 5,
    QRB_FORMULAIRE = 6,
    QRB_GROUPE = 7,
    QRB_CONTENEUR_FLOTTANT = 8,
};

// The placeholder that stands in written text for a UTF-8 text kept in the translation list.
inline constexpr std::string_view DebutIdLangueUTF8 = "id-langue-utf8=";
inline constexpr std::string_view FinIdLangueUTF8 = "#~%*&";

// Lines of a QRB file, as the reader takes them: a line ends at CR, an LF right after the CR is
// skipped, an LF alone stays in the line. Lines have no length limit; a last line without line
// end is returned too.
class TLecteurQRB {
public:
    explicit TLecteurQRB(std::string contenu) : contenu_(std::move(contenu)) {}
    // The next line (valid until the next call); false at the end of the text.
    bool LitLigne(std::string_view& ligne);

private:
    std::string contenu_;
    size_t position_ = 0;
};

// Where the writers put their text (8-bit lines, each ending with CR LF). Built on a string,
// it gathers the whole text there. A streaming sink (derived) keeps a buffer and hands its
// complete lines to Livre once the buffer passes a threshold, so that writing a file needs
// memory for the model and one buffer, whatever the size of the text.
class TSortieQRB {
public:
    // Appends everything to `texte`, after what it holds.
    explicit TSortieQRB(std::string& texte) : tampon_(&texte), seuil_(std::string::npos), debut_(texte.size()) {}
    virtual ~TSortieQRB() = default;
    TSortieQRB(const TSortieQRB&) = delete;
    TSortieQRB& operator=(const TSortieQRB&) = delete;

    // Lines already complete are handed on before an append would take the buffer past the
    // threshold (so that what stays in the buffer is not moved).
    TSortieQRB& operator+=(std::string_view s)
    {
        if (tampon_->size() + s.size() >= seuil_)
            Deborde();
        tampon_->append(s);
        return *this;
    }
    TSortieQRB& operator+=(char c)
    {
        if (tampon_->size() + 1 >= seuil_)
            Deborde();
        tampon_->push_back(c);
        return *this;
    }
    void AjouteEspaces(size_t n)
    {
        if (tampon_->size() + n >= seuil_)
            Deborde();
        tampon_->append(n, ' ');
    }
    // Hands on what is left in the buffer; false when a delivery failed.
    bool Termine();
    // A delivery failed: what follows is dropped, and the writers stop.
    bool EnEchec() const { return echec_; }
    // Bytes appended so far.
    std::uint64_t Total() const { return livre_ + tampon_->size() - debut_; }
    // The largest size the buffer reached.
    size_t TaillePic() const;

protected:
    // A streaming sink: Livre receives the complete lines once the buffer reaches `seuil` bytes.
    explicit TSortieQRB(size_t seuil) : tampon_(&propre_), seuil_(seuil) {}
    // Receives the text in order: complete lines while writing, the rest at Termine; false
    // when it cannot be delivered.
    virtual bool Livre(std::string_view) { return true; }

private:
    void Deborde();

    std::string propre_;
    std::string* tampon_;
    size_t seuil_;
    size_t debut_ = 0;
    size_t cherche_ = 0;      // the buffer holds no CR LF that ends before this position
    size_t pic_ = 0;
    std::uint64_t livre_ = 0; // bytes handed to Livre
    bool echec_ = false;
};

// Levels of nesting that the writer shows by indentation: deeper items are written at this
// depth (the reader ignores indentation), so that the written text stays linear in the tree.
inline constexpr size_t NiveauxIndentes = 64;

class TGeneriqueQRB;
using TListeElementsQRB = std::vector<std::unique_ptr<TGeneriqueQRB>>;

class TGeneriqueQRB {
public:
    TGeneriqueQRB(std::uint16_t type, TStructureQRB* document, TtplBlocQRB* parent)
        : Type(type), Parent(parent), Document(document) {}
    virtual ~TGeneriqueQRB() = default;
    TGeneriqueQRB(const TGeneriqueQRB&) = delete;
    TGeneriqueQRB& operator=(const TGeneriqueQRB&) = delete;

    // Appends the item's lines, each ending with CR LF; false stops the writing.
    virtual bool Ecrit(TSortieQRB& sortie);
    // The same, gathered in a string.
    bool Ecrit(std::string& texte);

    // Four spaces for every enclosing block, up to NiveauxIndentes blocks.
    std::string DonneIndentation() const;
    // The topmost ancestor (the item itself at the top level) when it is a block, else null.
    TtplBlocQRB* DonneRacine();
    // Nearest enclosing tpl_traitement, null when none.
    TtplBlocQRB* DonneTraitement() const;
    // Nearest enclosing block named exactly so (the item itself is not tested).
    TtplBlocQRB* TrouveAncetre(std::string_view nom) const;
    // Nearest enclosing block whose name begins with the text.
    TtplBlocQRB* TrouveAncetrePrefixe(std::string_view prefixe) const;

    std::uint16_t Type;
    TtplBlocQRB* Parent;
    TStructureQRB* Document;
};

class TCommentaireQRB : public TGeneriqueQRB {
public:
    TCommentaireQRB(std::string texte, TtplBlocQRB* parent)
        : TGeneriqueQRB(QRB_COMMENTAIRE, nullptr, parent), Texte(std::move(texte)) {}
    using TGeneriqueQRB::Ecrit;
    bool Ecrit(TSortieQRB& sortie) override;

    // The comment's lines, "/*" and "*/" included, joined by CR LF.
    std::string Texte;
};

class TParametreType1QRB : public TGeneriqueQRB {
public:
    // Key, value and comment are trimmed. A non-empty UTF-8 line (the raw line of a UTF-8 file,
    // or "key=value" from an editor) turns a text of a non-standard language into ValeurUTF8.
    TParametreType1QRB(std::string_view cle, TStructureQRB* document, std::string_view valeur,
                       std::string_view commentaire, TtplBlocQRB* parent, std::string_view ligneUTF8 = {});
    using TGeneriqueQRB::Ecrit;
    bool Ecrit(TSortieQRB& sortie) override;

    std::string Cle;
    std::string Valeur;
    std::string ValeurUTF8;
    std::string Commentaire;
};

class TParametreType2QRB : public TGeneriqueQRB {
public:
    // Reads an entry from its (trimmed) first line, and further lines from the file when the
    // first one does not close it.
    TParametreType2QRB(TLecteurQRB& fichier, TStructureQRB* document, std::string_view premiereLigne,
                       TtplBlocQRB* parent, bool utf8);
    TParametreType2QRB(TStructureQRB* document, TtplBlocQRB* parent, std::string section,
                       std::string qualificatif, std::string texte)
        : TGeneriqueQRB(QRB_ENTREE, document, parent), Section(std::move(section)),
          Qualificatif(std::move(qualificatif)), Texte(std::move(texte)) {}
    using TGeneriqueQRB::Ecrit;
    bool Ecrit(TSortieQRB& sortie) override;

    std::string Section;      // "tpl_format", "tpl_fml" or "tpl_style"
    std::string Qualificatif; // a zone identifier as a rule
    std::string Texte;
};

class TGroupeCreationQRB : public TGeneriqueQRB {
public:
    explicit TGroupeCreationQRB(bool ouverture) : TGeneriqueQRB(QRB_GROUPE, nullptr, nullptr), Ouverture(ouverture) {}
    using TGeneriqueQRB::Ecrit;
    bool Ecrit(TSortieQRB& sortie) override;

    bool Ouverture;
};

class TConteneurFlottantQRB : public TGeneriqueQRB {
public:
    // With a file, the opening marker reads its settings up to "[/tpl_config]".
    TConteneurFlottantQRB(bool ouverture, TLecteurQRB* fichier = nullptr, bool utf8 = false);
    using TGeneriqueQRB::Ecrit;
    bool Ecrit(TSortieQRB& sortie) override;

    // Value of the first setting with exactly that key, "" when none.
    std::string LitConfig(std::string_view cle) const;
    // Replaces the first setting with that key, or appends it.
    void EcritConfig(std::string_view cle, std::string_view valeur);

    int Ouverture;           // 1 opening marker, 0 closing marker
    TListeStrings Cles;      // parallel lists, file order, duplicates allowed
    TListeStrings Valeurs;
};

// What the form writer and the census need of attached design windows: an installed service
// (plat::Service<TServicesSurfaceQRB>()) that the designer implements. The default reads no
// surface: a form is written from its stored lines and a window is left to its parent control.
class TServicesSurfaceQRB {
public:
    virtual ~TServicesSurfaceQRB() = default;
    // True when the attached surfaces are read (EcritFormulaire, the zone census).
    virtual bool LitSurfaces() const { return false; }
    // Header style list and zone-line text (each line with its indentation and CR LF) built
    // from the form's attached surface; false stops the writing.
    virtual bool EcritFormulaire(TFormulaireQRB& /*formulaire*/, std::string& /*entete*/, std::string& /*lignes*/)
    {
        return true;
    }
    // Number of entries of the surface's zone list (entries may be null).
    virtual int DonneNombreZones(const TStructFenetreIntegree* /*surface*/) { return 0; }
    // Zone i of the list: false for a null entry; else its type code and identifier, and for a
    // container zone the data of its inner surface (null for other zones).
    virtual bool DonneZone(const TStructFenetreIntegree* /*surface*/, int /*i*/, std::uint16_t& /*type*/,
                           std::string& /*id*/, const TStructFenetreIntegree*& /*surfaceInterne*/)
    {
        return false;
    }
    // Takes the design window off its parent control and destroys it.
    virtual void DetruitFenetre(TFenetreIntegree* /*fenetre*/) {}
    // Empties the duplicate-identifier window when it is open.
    virtual void VideDoublons() {}
};

class TFormulaireQRB : public TGeneriqueQRB {
public:
    // Reads a form (header line already read) and its zone lines up to "[/tpl_formulaire]".
    TFormulaireQRB(TLecteurQRB& fichier, TStructureQRB* document, TtplBlocQRB* parent, std::string_view ligneEntete,
                   bool utf8);
    // An empty form.
    TFormulaireQRB(TStructureQRB* document, TtplBlocQRB* parent);
    ~TFormulaireQRB() override;
    using TGeneriqueQRB::Ecrit;
    bool Ecrit(TSortieQRB& sortie) override;

    // Sets the header style list and splits it into ClesEntete / ValeursEntete.
    void FixeEntete(std::string_view entete);
    // Attaches a design window and its surface data. `detruit` frees the window when the form is
    // destroyed; without it the installed services do, and with neither the window is left to
    // its parent control.
    void AttacheFenetre(TFenetreIntegree* fenetre, TStructFenetreIntegree* surface,
                        void (*detruit)(TFenetreIntegree*));

    // Entries of zones in the form's holder block (the nearest qualifying tpl_bloc… or
    // tpl_contexte ancestor); `nomBloc` is one of tpl_formule_creation, tpl_formule_toujours,
    // tpl_formule_lst_toujours, tpl_style_creation, tpl_style_toujours.
    static std::string LitFormuleZone(const TFormulaireQRB* formulaire, std::string_view nomBloc, std::string_view id);
    static void EcritFormuleZone(TFormulaireQRB* formulaire, std::string_view nomBloc, std::string_view id,
                                 std::string_view texte);
    static void SupprimeFormuleZone(TFormulaireQRB* formulaire, std::string_view nomBloc, std::string_view id);
    // The holder block of the form's zone entries, null when none qualifies.
    TtplBlocQRB* DonneBlocDetenteur() const;
    // Where the UTF-8 pieces of stored line i stood among all its pieces when it was read, and
    // how many pieces the line had then; false when the form keeps no such record of the line.
    bool DonnePositionsUTF8(int i, std::vector<int>& positions, int& nombrePieces) const;
    // True when the stored line, written back between brackets, would read as the form's end.
    static bool FermeFormulaire(std::string_view ligne);
    // The line i as read (trimmed, 8-bit) when it is such a line, written back as it was; null
    // for the other lines.
    const std::string* DonneLigneBrute(int i) const;

    TListeStrings Lignes;       // stored zone lines, brackets removed
    TListeStringsUTF8 LignesUTF8; // UTF-8 pieces of each stored line (UTF-8 dossiers), "\," as "%virgule%"
    std::string Entete;
    TListeStrings ClesEntete;
    TListeStrings ValeursEntete;
    TStructFenetreIntegree* Surface = nullptr;
    TFenetreIntegree* Fenetre = nullptr; // owned
    // The header line as read (trimmed), written back in place of one that would read back as
    // another line; empty for a form made by the program.
    std::string EnteteLue;

private:
    std::string LigneAEcrire(int i);
    void (*detruitFenetre_)(TFenetreIntegree*) = nullptr;
    // Where the UTF-8 pieces of each line stood among all its pieces, as read.
    std::vector<std::vector<int>> positionsUTF8_;
    std::vector<int> nombrePieces_;
    std::unordered_map<int, std::string> lignesBrutes_;
};

class TtplBlocQRB : public TGeneriqueQRB {
public:
    // Splits the header text: name up to the first ":" and then the first "#", qualifier after
    // the first ":", tab caption after it for a "tpl_onglet:" header.
    TtplBlocQRB(std::string_view entete, TStructureQRB* document, TtplBlocQRB* parent);
    ~TtplBlocQRB() override;
    using TGeneriqueQRB::Ecrit;
    bool Ecrit(TSortieQRB& sortie) override;

    // Reads the children up to the block's closing line.
    int LitContenu(TLecteurQRB& fichier, bool utf8);
    // Name (up to the first ":" and then the first "#"), qualifier (after the first ":") and,
    // for a "tpl_onglet:" header, tab caption of a header text; null outputs are not set.
    static void DecoupeEntete(std::string_view entete, std::string& nom, std::string* qualificatif,
                              std::string* titre);

    // Settings of the block.
    std::string DonneNomCle() const;
    int DonneTypeTraitement() const;
    std::string DonneClasseCSSPrincipale() const;
    std::string DonneNomFichierExterne() const;
    void EcritNomFichierExterne(std::string_view nomFichier);
    bool EstClasseurOngletsTraitement();
    bool EstOngletTraitement();

    // Child blocks.
    bool ContientBloc(std::string_view noms) const;
    TtplBlocQRB* ChercheBloc(std::string_view nom, bool enfantsDirects) const;
    int DonneIndexBloc(std::string_view nom) const;
    void SupprimeBlocs(std::string_view nom);
    void EnleveBlocs(std::string_view nom) { SupprimeBlocs(nom); }
    void InsereBlocApres(TGeneriqueQRB* element, std::string_view noms);
    void SupprimeEnfant(TGeneriqueQRB* element);

    // Forms under the block, in file order.
    void RecenseFormulaires(std::vector<TFormulaireQRB*>& liste) const;
    void ListeFormulaires(std::vector<TFormulaireQRB*>& liste) const { RecenseFormulaires(liste); }
    int CompteFormulaires(bool enfantsDirects) const;

    // Direct Key=Value parameters, by occurrence of the key.
    std::string LitParametre(std::string_view cle, int n = 0) const;
    bool SupprimeParametre(std::string_view cle, int n = 0);
    void EcritParametre(std::string_view cle, std::string_view valeur, int n = 0, std::string_view valeurUTF8 = {});

    // Census of zones.
    int CompteZonesId(std::string_view id) const;
    void RecenseZones(TListeTabStrings& table, bool avecLibelles, bool formulairesSeulement, bool avecImages,
                      bool avecListesFichiers) const;
    void RecenseConteneurs(TListeTabStrings& table, bool depuisLignes) const;

    // Display formats of zones (tpl_format entries of the tpl_formats_zones child).
    static std::string LitFormatZone(const TtplBlocQRB* bloc, std::string_view id);
    static void EcritFormatZone(TtplBlocQRB* bloc, std::string_view id, std::string_view texte);
    static void SupprimeFormatZone(TtplBlocQRB* bloc, std::string_view id);
    // One row (identifier, type, query, value in the first language) per stored zone line
    // holding a private virtual query.
    static void RecenseRequetesVirtuelles(const TtplBlocQRB* bloc, TListeTabStrings& table, bool forceType);

    std::string Nom;
    std::string Qualificatif;
    std::string TitreOnglet;
    // The header line as read (trimmed), written back in place of a header whose name would read
    // back as another line; empty for a block made by the program.
    std::string EnteteLue;
    TListeElementsQRB Enfants;
};

// Layout entry of the structure view; the designer derives its own with the control it draws.
class TStructureObjDessines {
public:
    virtual ~TStructureObjDessines() = default;
    // The design window the entry places; null for other entries.
    virtual TFenetreIntegree* DonneFenetre() const { return nullptr; }
    bool Proprietaire = false;
    std::int32_t Espacement = 0;
};

class TBuilderPanel;

class TVisionneurStructQRB {
public:
    explicit TVisionneurStructQRB(TStructureQRB* document) : Document(document) {}
    ~TVisionneurStructQRB() { Vide(); }
    TVisionneurStructQRB(const TVisionneurStructQRB&) = delete;
    TVisionneurStructQRB& operator=(const TVisionneurStructQRB&) = delete;
    void Vide();

    TStructureQRB* Document;
    TBuilderPanel* Selection = nullptr;
    std::vector<std::unique_ptr<TStructureObjDessines>> ObjetsDessines;
    TGeneriqueQRB* TraitementADeplacer = nullptr;   // screen waiting to be moved into a tab
};

class TStructureQRB {
public:
    TStructureQRB();
    ~TStructureQRB();
    TStructureQRB(const TStructureQRB&) = delete;
    TStructureQRB& operator=(const TStructureQRB&) = delete;

    void Vide();

    // Files. An empty encoding means the dossier's CharSet; "UTF-8" exactly means UTF-8.
    bool ChargeFichier(const std::string& chemin, std::string_view encodage = {});
    bool ChargeTexte(std::string contenu, std::string_view encodage = {});
    bool ChargeFichierConfig(const std::string& nomRelatif);
    // Streams the document to a temporary file beside NomFichier, renamed over it once complete;
    // false (and the old file untouched) when it cannot be written or memory runs out.
    bool EnregistreFichier();
    // The exact bytes EnregistreFichier writes, in the dossier's character set.
    bool DonneContenuFichier(std::string& contenu);
    // The 8-bit text of the items, in a string or into a sink.
    bool Serialise(std::string& texte);
    bool Serialise(TSortieQRB& sortie);
    std::string DonneNomRelatif() const;

    static int AnalyseBloc(TStructureQRB* document, TLecteurQRB& fichier, TListeElementsQRB& elements,
                           std::string_view nomBloc, TtplBlocQRB* parent, bool utf8);

    // Lookups.
    TParametreType1QRB* TrouveParametre(std::string_view chemin, std::string_view cle,
                                        const std::string* valeur = nullptr,
                                        const TListeElementsQRB* elements = nullptr) const;
    // Block n named `nom`, counted in the top-level list and its tab sets and tabs (a block of
    // that name is not looked into); null past the last.
    TtplBlocQRB* TrouveBloc(std::string_view nom, int n) const;
    // Every block TrouveBloc(nom, n) gives for n = 0, 1, ..., in that order, from one walk.
    std::vector<TtplBlocQRB*> ListeBlocs(std::string_view nom) const;
    TtplBlocQRB* TrouveTraitement(std::string_view nomCle, const TListeElementsQRB* elements = nullptr) const;
    TtplBlocQRB* TrouveTraitementFormStandard() const;
    TtplBlocQRB* TrouveBlocNomCle(const TtplBlocQRB* bloc, std::string_view nom, const std::string* nomCle = nullptr) const;
    bool ContientBloc(std::string_view nom) const;
    TtplBlocQRB* TrouveSousBloc(const TtplBlocQRB* bloc, std::string_view nom, int n) const;
    // Every block TrouveSousBloc(bloc, nom, n) gives for n = 0, 1, ..., in that order, from one pass.
    std::vector<TtplBlocQRB*> ListeSousBlocs(const TtplBlocQRB* bloc, std::string_view nom) const;
    TtplBlocQRB* TrouveSousBlocContenant(const TtplBlocQRB* bloc, std::string_view texte, int n) const;
    // Form n of the block, counted in its items and their tab sets, tabs and templates; null
    // past the last.
    TFormulaireQRB* TrouveFormulaire(const TtplBlocQRB* bloc, int n) const;
    // Every form TrouveFormulaire(bloc, k) gives for k = 0, 1, ..., in that order, from one walk.
    std::vector<TFormulaireQRB*> ListeFormulaires(const TtplBlocQRB* bloc) const;
    TFormulaireQRB* PremierFormulaire(const TtplBlocQRB* bloc) const;
    const std::string* LitStyleFormulaire(const TFormulaireQRB* formulaire, std::string_view cle) const;
    void RecenseFormulaires(std::vector<TFormulaireQRB*>& liste) const;
    void RecenseContextesType1(const TtplBlocQRB* bloc, TListeStrings& noms) const;
    void RecenseContextesNormaux(const TtplBlocQRB* bloc, TListeStrings& noms) const
    {
        RecenseContextesType1(bloc, noms);
    }
    bool ContientTypeTraitement(std::uint16_t type, const TListeElementsQRB* elements = nullptr) const;
    // Items visited by the lookups' walks of the documents of this thread so far: the measure of
    // what the lookups cost.
    static std::uint64_t ElementsParcourus();
    int DonneTypePage() const;
    bool EstPageStandard() const;

    // Settings blocks.
    std::string LitGeneral(std::string_view cle, bool* trouve = nullptr) const;
    void EcritGeneral(std::string_view cle, std::string_view valeur);
    bool SupprimeGeneral(std::string_view cle);
    std::string LitConfig(const TtplBlocQRB* bloc, std::string_view cle, bool* trouve = nullptr) const;
    std::string LitConfigUTF8(const TtplBlocQRB* bloc, std::string_view cle, bool* trouve = nullptr) const;
    void EcritConfig(TtplBlocQRB* bloc, std::string_view cle, std::string_view valeur);

    // Census of zones of the top-level screens, tab books and tabs.
    void RecenseZones(TListeTabStrings& table, bool avecLibelles, bool formulairesSeulement, bool avecImages,
                      bool avecListesFichiers) const;
    void RecenseConteneurs(TListeTabStrings& table, bool depuisLignes) const;

    // Other.
    TtplBlocQRB* CreeBlocRequete(const TtplBlocQRB* bloc);
    std::string NouvelIdTraduction();
    // Appends ",id-langue-utf8=<id>#~%*&" to `sortie` for the non-empty texts, kept as
    // "key|code=text" pieces (language index `premier` + i) in the translation list.
    void EcritTextesUTF8(const TListeStringsUTF8& textes, int premier, std::string& sortie, std::string_view cle);
    // Keeps a UTF-8 text under a new identifier and gives its placeholder.
    std::string AjouteTraduction(std::string texteUTF8);
    // Sets Document of every item of the list (the top-level items when null), recursively.
    TListeElementsQRB* ChangeDocument(TStructureQRB* document, TListeElementsQRB* elements = nullptr);

    std::string NomFichier;
    TListeElementsQRB Elements;
    TVisionneurStructQRB Visionneur;
    bool Impression = false;
    // Translation identifier → UTF-8 text; filled while items are written.
    std::unordered_map<std::string, std::string> Traductions;
};

// The document open in the designer; null while no QRB is open.
extern TStructureQRB* StructureQRBCourante;

// Inserts the source items, in order, into the target from the index on (past the end: appended);
// the number of items inserted.
int InsereListe(TListeElementsQRB& cible, TListeElementsQRB& source, int indice);

// True when the text holds none of "SELECT" and one of COUNT, SUM, MAX, MIN, AVG (any case).
bool EstExpressionAgregat(std::string_view texte);

// Appends the "," that ends an item of a zone line. After a value ending in "\", which would
// escape it, a space comes first: the zone reader trims it from the value, which reads back
// the same wherever the item stands.
void AjouteVirguleItem(std::string& ligne);
