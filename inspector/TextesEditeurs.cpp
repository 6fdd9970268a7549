/*
 * Supplies the wording of the editor dialogs for colour, font, shortcut, folder and format as one
 * constant object. The constructor sets the members, and TextesEditeurs builds the object on first
 * use and returns it by reference. CouleurInvalide is the one method that composes a text, from a
 * stored pattern.
 */
#include "inspector/TextesEditeurs.h"

#include "platform/CodePage.h"

using plat::Ansi;

// Literals with accented letters go through Ansi to reach the 8-bit code page; the others are
// plain ASCII and are stored directly. A caption that gains an accent therefore needs Ansi as
// well. Members are initialised in the order of their declaration in the class, whatever the order
// of this list.
TTextesEditeurs::TTextesEditeurs()
    : TitreCouleur("Couleur"), CouleurActive(Ansi("Couleur spécifique activée")), BoutonCouleur("Couleur"),
      TitrePolice("Police"), PoliceActive(Ansi("Police spécifique activée")), LibelleNom("Nom :"),
      LibelleTaille("Taille :"), LibelleStyle("Style :"), Souligne(Ansi("Souligné")),
      BoutonCouleurTexte("Couleur texte"), StyleStandard("Standard"), StyleItalique("Italique"), StyleGras("Gras"),
      StyleGrasItalique("Gras italique"), TitreRaccourci("Raccourcis clavier"), AucunRaccourci("Aucun raccourci"),
      RaccourciClavier("Raccourci clavier"),
      NoteRaccourci(Ansi("Attention certains raccourcis peuvent être utilisés dans votre navigateur et seront "
                         "prioritaires.")),
      TitreChoixDossier("Choix d'un dossier"), DossierSelectionne(Ansi("Dossier sélectionné :")),
      TitreFormat(Ansi("Format spécifique")), FormatDefini(Ansi("Format spécifique défini")),
      TypeZone("Type de zone"), TypeAlpha(Ansi("Alpha-numérique")), TypeNumerique(Ansi("Numérique")),
      TypeDate("Date"), TypeHeure("Heure"), TypeDateHeure("Date/Heure"), Formats("Formats"),
      Majuscule("Majuscule"), Minuscule("Minuscule"), PremiereMajuscule(Ansi("1ère lettre en majuscule")),
      NombreDecimales(Ansi("Nombre de décimales :")), Defaut(Ansi("Défaut")), Monetaire(Ansi("Monétaire")),
      Pourcentage("Pourcentage"), SymboleMonetaire(Ansi("Symbole monétaire :")),
      PositionSymbole("Position symbole :"), Devant("Devant"), Derriere(Ansi("Derrière")),
      SeparateurDecimal(Ansi("Séparateur décimal :")), SeparateurMilliers(Ansi("Séparateur milliers")),
      VideSiZero("Affichage une valeur vide si 0"), Espace("<ESPACE>"),
      LibelleFormatDate("Format de date : (Sous la forme de JJ/MM/AAAA)"),
      LibelleFormatHeure("Format d'heure : (Sous la forme de HH:MM:SS)"),
      LibelleFormatDateHeure("Format de date/heure : (Sous la forme de JJ/MM/AAAA hh:mm:ss)"),
      SymboleNonRenseigne(Ansi("Symbole monétaire non renseigné")),
      DateNonRenseignee(Ansi("Format date non renseigné")), HeureNonRenseignee(Ansi("Format heure non renseigné")),
      DateHeureNonRenseignee(Ansi("Format date/heure non renseigné")), Ok("Ok"), OkMajuscules("OK"),
      Annuler("Annuler"), TitreApplication("VantorTool"), couleurInvalide_(Ansi("La couleur <%s> n'est pas valide"))
{
}

std::string TTextesEditeurs::CouleurInvalide(const std::string& texte) const
{
    std::string s = couleurInvalide_;
    // Works on a copy, so the pattern keeps its placeholder for the next call: "rouge" gives "La
    // couleur <rouge> n'est pas valide". The pattern must contain "%s", since replace throws when
    // find returns npos.
    s.replace(s.find("%s"), 2, texte);
    return s;
}

const TTextesEditeurs& TextesEditeurs()
{
    static const TTextesEditeurs textes;
    return textes;
}
