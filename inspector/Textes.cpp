/*
 * Builds the inspector's set of texts, converting each literal to the 8-bit code page through
 * plat::Ansi. Construit fills a local structure member by member, and TextesInspecteur keeps the
 * result and hands out a constant reference to it. Since rows are compared in this code page, a
 * text compared with these must be in it too, or accented captions will not match.
 */
#include "inspector/Textes.h"

#include "platform/CodePage.h"

namespace {

TTextesInspecteur Construit()
{
    using plat::Ansi;
    // Each member is assigned separately: one added to the structure but not here stays an empty
    // string, without a compile error.
    TTextesInspecteur t;
    t.TitreFenetre = Ansi("Propriétés");
    t.EnteteParametres = Ansi("Paramètres");
    t.EnteteValeurs = Ansi("Valeurs");
    t.BoutonOk = Ansi("Ok");
    t.BoutonAnnuler = Ansi("Annuler");
    t.BoutonEditeur = Ansi("...");
    t.TitreControleSaisie = Ansi("Contrôle de saisie");
    t.TitreInformation = Ansi("Information");
    t.Oui = Ansi("Oui");
    t.Non = Ansi("Non");
    // Repeats the texts of Oui and Non joined by ";", so a change to either must be made here too.
    t.ChoixOuiNon = Ansi("Oui;Non");

    t.Identifiant = Ansi("Identifiant");
    t.TablesBDD = Ansi("Tables BDD");
    t.TableBDD = Ansi("Table BDD");
    t.RepertoireTraitements = Ansi("Répertoire des traitements");
    t.NomLien = Ansi("Nom lien");
    t.FormuleCreation = Ansi("Formule création");
    t.FormuleToujours = Ansi("Formule toujours");
    t.StyleCreation = Ansi("Style création");
    t.StyleToujours = Ansi("Style toujours");
    t.NomAide = Ansi("Nom aide");
    t.PrefixeBulleAide = Ansi("Bulle d'aide");
    t.PrefixeIndicateurSaisie = Ansi("Indicateur de saisie");

    t.TypeFichier = Ansi("Fichier");
    t.TypeDossier = Ansi("Dossier");
    t.TypeFonte = Ansi("Fonte");
    t.TypeCouleur = Ansi("Couleur");
    t.TypeFormule = Ansi("Formule");
    t.TypeMonoTable = Ansi("Mono-Table");
    t.TypeMultiTables = Ansi("Multi-Tables");
    t.TypeTraitementsLiesSauvegarde = Ansi("Traitements-Lies-Sauvegarde");
    t.TypeAide = Ansi("Aide");
    t.TypeCombo = Ansi("Combo");
    t.TypeLien = Ansi("Lien");
    t.TypeShortCut = Ansi("ShortCut");
    t.TypeStyleAssocie = Ansi("StyleAssocie");
    t.TypeLienSauvegardeAutomatique = Ansi("LienSauvegardeAutomatique");
    t.TypeLienFichierQrbCharge = Ansi("LienFichierQrbCharge");
    t.TypeInitialisationCleParent = Ansi("InitialisationCleParent");
    t.TypeIdZone = Ansi("IdZone");
    t.TypeRequete = Ansi("Requete");
    t.TypeTri = Ansi("Tri");
    t.TypeTriDeplacementMagnetoscope = Ansi("TriDeplacementMagnetoscope");
    t.TypeRegroupement = Ansi("Regroupement");
    t.TypeFiltreFixeBDD = Ansi("FiltreFixeBDD");
    t.TypeFiltreRegroupementBDD = Ansi("FiltreRegroupementBDD");
    t.TypeExpressionSQL = Ansi("ExpressionSQL");
    t.TypeRequeteAvanceeSQL = Ansi("RequeteAvanceeSQL");
    t.TypeGraphes = Ansi("Graphes");
    t.TypeListeStandardSaisieSimplifiee = Ansi("ListeStandardSaisieSimplifiee");
    t.TypeBoutonsMemoHTML = Ansi("BoutonsMemoHTML");
    t.TypeControleUnicite = Ansi("ControleUnicite");
    t.TypeFichiersExclusAccesQRb = Ansi("FichiersExclusAccesQRb");
    t.TypeParametreSaisieSimplifieeListe = Ansi("ParametreSaisieSimplifieeListe");
    t.TypeParametresFichierUploade = Ansi("ParametresFichierUploade");
    t.TypeParametresImages = Ansi("ParametresImages");
    t.TypeParametresImageFondBouton = Ansi("ParametresImageFondBouton");
    t.TypeProprietesRadio = Ansi("ProprietesRadio");

    t.MsgIdentifiantManquant = Ansi("Veuillez paramétrer un \"Identifiant\"");
    t.MsgTableManquante = Ansi("Veuillez paramétrer une \"table\"");
    t.MsgIdentifiantPasChamp = Ansi("\"Identifiant\" de type champ obligatoire");
    // Two placeholders, in this order: the field, then the table.
    t.FmtChampHorsTable = Ansi("Le champ <%s> n'appartient pas à la table définie pour la saisie : <%s>");

    t.PrefixeFiltreAuto = Ansi("AUTO :");
    // Begins with the text of PrefixeFiltreAuto, so a filled cell still starts with that prefix;
    // keep the two in step. Filled with A, B and C it gives "AUTO : A.ID_B = {ID_C}".
    t.FmtFiltreAuto = Ansi("AUTO : %s.ID_%s = {ID_%s}");
    t.SauvegardeAutomatique = Ansi("SauvegardeAutomatique");
    // Same wording as TypeLienFichierQrbCharge but a separate member: one is a cell text, the
    // other a row type, and changing one does not change the other.
    t.LienFichierQrbCharge = Ansi("LienFichierQrbCharge");
    t.FichierDansTable = Ansi("Fichier encapsulé dans la table");
    t.FichierDansRepertoire = Ansi("Fichier dans un répertoire");
    t.ImageAutreTable = Ansi("Image encapculée dans un champ d'une autre table");
    t.ImageVariableRepertoire = Ansi("Image variable dans un répertoire défini");
    // Ends in a space, so what is appended needs none of its own.
    t.PrefixeImageFixe = Ansi("Image fixe : ");
    t.ImageUrl = Ansi("Image url");
    t.ImageTableCourante = Ansi("Image encapsulée dans un champ de la table courante");
    t.Aucune = Ansi("Aucune");
    return t;
}

} // namespace

const TTextesInspecteur& TextesInspecteur()
{
    // A function-local static is built by the first call and only once, even if several threads
    // arrive together; later calls return the same object.
    static const TTextesInspecteur textes = Construit();
    return textes;
}
