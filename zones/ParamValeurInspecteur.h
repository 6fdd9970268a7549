#pragma once
// One row of the object inspector and the six builders that append rows to a list.
// Texts are 8-bit (Windows-1252) except ValeurUTF8. Pointer fields are lent by the caller,
// except Identifiant.ValeursChampVirtuel, which the row owns.
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TListeStrings;
class TListeTabStrings;
class TtplBlocQRB;
// Editor data defined in other folders; the row only carries the pointers.
class TStructureGraphique;
class TStructBoutonsMemoHTML;
class TStructListeUnicites;
class TStrBoutonRadio;

// The sub-records of a row, one per editor that reads and writes more than the value.

// The upload settings the upload dialog edits (copied from and to the upload button's record).
struct TUploadLigne {
    bool AjustementTailleImage = false;
    std::string HauteurAjustement;
    std::string LargeurAjustement;
    bool CreationVignette = false;
    std::string HauteurVignette;
    std::string LargeurVignette;
    std::string RepertoireVignette;
    bool RetoucheImage = false;
    bool FichierDansTable = false;
    std::string RepDestinationBase;
    std::string RepDestinationRelatif;
    std::string TableUpload;
    std::string ChampBinaire;
    std::string ChampNomFichier;
    std::string ChampTailleFichier;
    std::string ChampTypeFichier;
    std::string ChampDateFichier;
    bool TypeMiseAJour = false;
    std::array<std::string, 24> ChampsInitialises;   // twelve (field, value) pairs
    std::string ChampContenuVignette;
    std::string ChampNomVignette;
    std::string ChampTailleVignette;
    std::string ChampTypeVignette;
    std::string ChampDateVignette;
    std::string AfficheObjetSaisie;
    std::string AfficheObjetImage;
    std::string AfficheObjetListeFichiers;
    std::string ActualiseListeStandard;
    std::string ExtensionsAutorisees;
    std::string LimiteTaille;
    bool AutorisationRenommerOk = false;
    std::string IdConteneurDragDrop;
};

// The picture settings of the image dialog.
struct TImageLigne {
    bool AutresTablesAutorisees = false;
    std::string ImageFixe;
    std::string RepertoireBaseVariable;
    std::string FormuleImage;
    std::string ChampImage;
    std::string AutreTableBdd;
    std::string CleRechercheAutreTableBdd;
    std::string AutreChampBdd;
};

// The simplified-entry settings: the list's (creation, modification, deletion, table, layout) and
// those of one column (help and combo keys, formulas and styles, mandatory).
struct TSaisieSimplifieeLigne {
    bool AutoriserCreation = false;
    bool AutoriserModification = false;
    bool AutoriserSuppression = false;
    std::string ConditionAccesSaisie;
    std::string TableBaseSaisie;
    std::string ModeColonne;
    std::string NombreColonnes;
    bool ForcerRechargement = false;
    std::string TableAide;
    std::string ParametresCombo;
    std::string FormuleToujours;
    std::string FormuleCreation;
    std::string StyleToujours;
    std::string StyleCreation;
    bool ZoneObligatoire = false;

    // The column's four entries in dialog order: formula always, formula at creation, style
    // always, style at creation.
    std::array<std::string*, 4> Entrees()
    {
        return {&FormuleToujours, &FormuleCreation, &StyleToujours, &StyleCreation};
    }
    std::array<const std::string*, 4> Entrees() const
    {
        return {&FormuleToujours, &FormuleCreation, &StyleToujours, &StyleCreation};
    }
};

// What the identifier editor may offer (database fields, free identifiers) and the zone's private
// virtual field.
struct TIdentifiantLigne {
    TIdentifiantLigne();
    ~TIdentifiantLigne();
    bool IdChampBDDInterdit = false;
    bool IdLibreInterdit = false;
    bool ChampVirtuelPrive = false;
    std::string SourceChampVirtuel;
    std::string TypeChampVirtuel;
    std::unique_ptr<TListeStrings> ValeursChampVirtuel;   // owned
};

class TParamValeurInspecteur {
public:
    // Kinds of grid row (TypeLigne).
    static constexpr short LigneValeur = 0;
    static constexpr short LigneSection = 1;
    static constexpr short LigneSeparateur = 2;

    TParamValeurInspecteur();
    ~TParamValeurInspecteur();
    TParamValeurInspecteur(const TParamValeurInspecteur&) = delete;
    TParamValeurInspecteur& operator=(const TParamValeurInspecteur&) = delete;

    // The row's value: ValeurUTF8 for a UTF-8 row, else Valeur.
    const std::string& DonneValeur() const { return EstUTF8 ? ValeurUTF8 : Valeur; }
    bool EstSection() const { return TypeLigne == LigneSection; }
    bool EstSeparateur() const { return TypeLigne == LigneSeparateur; }

    std::string Libelle;
    std::string Valeur;
    std::string ValeurUTF8;
    bool EstUTF8 = false;
    std::string IdentifiantObjet;
    bool EstCombo = false;
    std::string ListeValeurs;          // choices of a combo row, ";"-separated
    bool ComboModifiable = false;
    bool AvecEditeur = false;          // typed row: read-only value and a "..." button
    std::string TypeEditeur;
    std::string Repertoire;
    bool Obligatoire = false;
    std::string MessageObligatoire;
    std::string LibelleCondition;      // mandatory only while this row's value is not empty
    std::string Jointures;
    TtplBlocQRB* BlocQRB = nullptr;
    TtplBlocQRB* BlocContexte = nullptr;
    TListeTabStrings* ZonesEcran = nullptr;
    TListeTabStrings* ChampsBDD = nullptr;
    bool FormuleStyle = false;
    short TypeObjet = 0;
    std::string ElementHTML;
    std::string ClasseBuilder;
    std::string FiltreFichiers;        // "label|pattern|label|pattern..."
    short TypeLigne = LigneValeur;
    std::string TitreSection;
    TStructureGraphique* Graphique = nullptr;
    void* DonneesSurface = nullptr;    // design-surface data of the window holding the object
    TStructBoutonsMemoHTML* BoutonsMemoHTML = nullptr;
    TStructListeUnicites* ListeUnicites = nullptr;
    TListeStrings* FormatsColonnes = nullptr;
    TIdentifiantLigne Identifiant;
    std::string LibelleBoutonZones;
    std::string TitreZones;
    TListeStrings* FichiersExclus = nullptr;
    TSaisieSimplifieeLigne SaisieSimplifiee;
    TListeStrings* ChampsTri = nullptr;
    TUploadLigne Upload;
    TImageLigne Image;
    // Filter and sort rows that name their own table.
    std::string TableBDD;
    bool SansFiltreAuto = false;
    TStrBoutonRadio* BoutonsRadio = nullptr;
};

// The caller's rows in display order; the list owns them. Remplit drops null entries.
using TListeLignesInspecteur = std::vector<std::unique_ptr<TParamValeurInspecteur>>;

// A text argument of the builders: a null pointer is the empty text.
struct TTexteLigne {
    TTexteLigne(const char* s) : texte(s ? s : "") {}
    TTexteLigne(const std::string& s) : texte(s) {}
    TTexteLigne(std::string_view s) : texte(s) {}
    TTexteLigne(std::nullptr_t) {}
    std::string_view texte;
};

// Row builders: each appends one row with the constructor's defaults and the fields named, and
// returns it. A null text leaves its field empty.
TParamValeurInspecteur* AjouteLigneInspecteur(TListeLignesInspecteur& liste, TTexteLigne libelle,
                                              TTexteLigne valeur, bool obligatoire,
                                              TTexteLigne message, TTexteLigne libelleCondition = nullptr);
TParamValeurInspecteur* AjouteComboInspecteur(TListeLignesInspecteur& liste, TTexteLigne libelle,
                                              TTexteLigne valeur, TTexteLigne choix, bool modifiable,
                                              bool obligatoire, TTexteLigne message,
                                              TTexteLigne libelleCondition = nullptr);
TParamValeurInspecteur* AjouteTypeInspecteur(TListeLignesInspecteur& liste, TTexteLigne libelle,
                                             TTexteLigne valeur, TTexteLigne typeEditeur,
                                             TTexteLigne repertoire, bool obligatoire,
                                             TTexteLigne message, TtplBlocQRB* blocQRB,
                                             TTexteLigne jointures = nullptr);
// `valeurUTF8` is UTF-8 text.
TParamValeurInspecteur* AjouteLigneUTF8Inspecteur(TListeLignesInspecteur& liste, TTexteLigne libelle,
                                                  TTexteLigne valeurUTF8, bool obligatoire,
                                                  TTexteLigne message,
                                                  TTexteLigne libelleCondition = nullptr);
TParamValeurInspecteur* AjouteSectionInspecteur(TListeLignesInspecteur& liste, TTexteLigne titre);
TParamValeurInspecteur* AjouteSeparateurInspecteur(TListeLignesInspecteur& liste);

// Read-back helpers for callers. The first row whose caption is exactly `libelle`, or null.
TParamValeurInspecteur* ChercheLigneInspecteur(const TListeLignesInspecteur& liste, std::string_view libelle);
// True when the row's caption begins with `prefixe` (the tool-tip and input-indicator rows
// carry the language code after a fixed prefix).
bool LibelleCommencePar(const TParamValeurInspecteur& ligne, std::string_view prefixe);
