#pragma once
// The names of the processing-step type codes ("TypeTraitement" of a tpl_traitement block) and of
// the screens' page kind. Their descriptor table (value, label, groups) is qrb/TypesTraitement.h;
// the file scans and the dossier below it compare codes by these names.

enum : int {
    TRAITEMENT_LISTE_STANDARD = 0,
    TRAITEMENT_LISTE_AVANCEE = 1,
    TRAITEMENT_FORMULAIRE_STANDARD = 2,
    TRAITEMENT_FORMULAIRE_MULTI_LIGNES = 3,
    TRAITEMENT_IMPRESSION = 4,
    TRAITEMENT_FORMULAIRE_FIXE = 5,
    TRAITEMENT_AGENDA = 6,
    TRAITEMENT_PLANNING = 7,
    TRAITEMENT_EXPORT = 8,
    TRAITEMENT_IMPORT = 9,
    TRAITEMENT_SCANNER = 10,
    TRAITEMENT_IMPRESSION_MARGES = 11,
    TRAITEMENT_CUBE = 12,
    TRAITEMENT_CUBE_LISTE = 13,
};

// Page kind of the screens edited in design windows (and of a document without any step).
inline constexpr int PAGE_ECRAN = 100;
