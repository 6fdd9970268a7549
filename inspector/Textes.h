#pragma once
// The inspector's texts, each written once, in the 8-bit code page in which rows are compared.
#include <string>

struct TTextesInspecteur {
    // The grid.
    std::string TitreFenetre;           // "Propriétés"
    std::string EnteteParametres;       // "Paramètres"
    std::string EnteteValeurs;          // "Valeurs"
    std::string BoutonOk;               // "Ok"
    std::string BoutonAnnuler;          // "Annuler"
    std::string BoutonEditeur;          // "..."
    std::string TitreControleSaisie;    // "Contrôle de saisie"
    std::string TitreInformation;       // "Information"
    std::string Oui, Non;
    std::string ChoixOuiNon;            // "Oui;Non"
    // Captions that the inspector and its editors look up.
    std::string Identifiant;
    std::string TablesBDD;              // "Tables BDD"
    std::string TableBDD;               // "Table BDD"
    std::string RepertoireTraitements;  // "Répertoire des traitements"
    // Rows whose values depend on the identifier; cleared on OK while it is empty.
    std::string NomLien, FormuleCreation, FormuleToujours, StyleCreation, StyleToujours, NomAide;
    // Caption prefixes of the per-language rows.
    std::string PrefixeBulleAide;           // "Bulle d'aide"
    std::string PrefixeIndicateurSaisie;    // "Indicateur de saisie"
    // Type texts of the typed rows.
    std::string TypeFichier, TypeDossier, TypeFonte, TypeCouleur, TypeFormule, TypeMonoTable,
        TypeMultiTables, TypeTraitementsLiesSauvegarde, TypeAide, TypeCombo, TypeLien, TypeShortCut,
        TypeStyleAssocie, TypeLienSauvegardeAutomatique, TypeLienFichierQrbCharge,
        TypeInitialisationCleParent, TypeIdZone, TypeRequete, TypeTri, TypeTriDeplacementMagnetoscope,
        TypeRegroupement, TypeFiltreFixeBDD, TypeFiltreRegroupementBDD, TypeExpressionSQL,
        TypeRequeteAvanceeSQL, TypeGraphes, TypeListeStandardSaisieSimplifiee, TypeBoutonsMemoHTML,
        TypeControleUnicite, TypeFichiersExclusAccesQRb, TypeParametreSaisieSimplifieeListe,
        TypeParametresFichierUploade, TypeParametresImages, TypeParametresImageFondBouton,
        TypeProprietesRadio;
    // Refusals of the "..." button.
    std::string MsgIdentifiantManquant;     // Veuillez paramétrer un "Identifiant"
    std::string MsgTableManquante;          // Veuillez paramétrer une "table"
    std::string MsgIdentifiantPasChamp;     // "Identifiant" de type champ obligatoire
    std::string FmtChampHorsTable;          // Le champ <%s> n'appartient pas à ... : <%s>
    // Cell texts given by the dispatch.
    std::string PrefixeFiltreAuto;          // "AUTO :"
    std::string FmtFiltreAuto;              // "AUTO : %s.ID_%s = {ID_%s}"
    std::string SauvegardeAutomatique;      // "SauvegardeAutomatique"
    std::string LienFichierQrbCharge;       // "LienFichierQrbCharge"
    std::string FichierDansTable;           // "Fichier encapsulé dans la table"
    std::string FichierDansRepertoire;      // "Fichier dans un répertoire"
    std::string ImageAutreTable, ImageVariableRepertoire, PrefixeImageFixe, ImageUrl, ImageTableCourante;
    std::string Aucune;                     // "Aucune"
};

// The texts (built once, on first use).
const TTextesInspecteur& TextesInspecteur();
