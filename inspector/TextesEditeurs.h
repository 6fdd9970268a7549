#pragma once
// French texts of the colour, font, shortcut, folder and format editors, in the program's 8-bit
// code page (built once from the UTF-8 sources).
#include <string>

struct TTextesEditeurs {
    // Colour dialog.
    std::string TitreCouleur, CouleurActive, BoutonCouleur;
    // Font dialog.
    std::string TitrePolice, PoliceActive, LibelleNom, LibelleTaille, LibelleStyle, Souligne, BoutonCouleurTexte;
    std::string StyleStandard, StyleItalique, StyleGras, StyleGrasItalique;
    // Shortcut chooser.
    std::string TitreRaccourci, AucunRaccourci, RaccourciClavier, NoteRaccourci;
    // Folder chooser.
    std::string TitreChoixDossier, DossierSelectionne;
    // Specific format dialog.
    std::string TitreFormat, FormatDefini, TypeZone, TypeAlpha, TypeNumerique, TypeDate, TypeHeure, TypeDateHeure;
    std::string Formats, Majuscule, Minuscule, PremiereMajuscule;
    std::string NombreDecimales, Defaut, Monetaire, Pourcentage, SymboleMonetaire, PositionSymbole, Devant, Derriere;
    std::string SeparateurDecimal, SeparateurMilliers, VideSiZero, Espace;
    std::string LibelleFormatDate, LibelleFormatHeure, LibelleFormatDateHeure;
    std::string SymboleNonRenseigne, DateNonRenseignee, HeureNonRenseignee, DateHeureNonRenseignee;

    // Shared captions and titles.
    std::string Ok, OkMajuscules, Annuler, TitreApplication;
    // "La couleur <%s> n'est pas valide" with the colour text in place of %s.
    std::string CouleurInvalide(const std::string& texte) const;

private:
    friend const TTextesEditeurs& TextesEditeurs();
    TTextesEditeurs();
    std::string couleurInvalide_;
};

const TTextesEditeurs& TextesEditeurs();
