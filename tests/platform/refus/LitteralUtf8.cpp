// Compiled alone, once per CAS, by the tests of tests/platform/CMakeLists.txt: case 0 (the texts
// written right) compiles, and every other case (a UTF-8 literal where program text is taken)
// must not. The refused literals hold UTF-8 written as escapes ("\xC3\xA9" is "é").
#include <QString>
#include <string>

#include "platform/Messages.h"
#include "platform/TexteAnsi.h"
#include "platform/qt/DialogueBase.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/TexteQt.h"

using namespace plat::litteraux;

void Cas(plat::TDialogueBase* d, QBoxLayout* l, const std::string& chemin)
{
#if CAS == 0
    plat::Messages().Erreur("Export", plat::Complete("Impossible d'écrire le fichier <%s>"_ansi, {chemin}));
    plat::Messages().Question("Changement de moteur", plat::Complete("Moteur <%s> ?", {"InnoDB", chemin}));
    const QString texte = plat::Q("Fusion des données"_ansi) + plat::VersQString(chemin) + plat::QUtf8("é"_utf8);
    plat::AjouteBoutonsOkAnnuler(d, l, "btnOK", "Créer"_ansi);
    plat::Messages().Information("Symbole", "Symbole inhib\xE9");   // 8-bit bytes written as escapes
    (void)texte;
#elif CAS == 1
    plat::Messages().Erreur("Export", "Impossible d'\xC3\xA9crire le fichier");
#elif CAS == 2
    plat::Messages().Question("\xC3\x89chec", "Continuer ?");
#elif CAS == 3
    plat::Messages().Question("Moteur", plat::Complete("Souhaitez-vous affecter le moteur <%s> aux tables s\xC3\xA9lectionn\xC3\xA9es", {chemin}));
#elif CAS == 4
    plat::Messages().Information("Export", plat::Complete("Fichier <%s>", {"mod\xC3\xA8le"}));
#elif CAS == 5
    (void)plat::Q("Fusion des donn\xC3\xA9es");
#elif CAS == 6
    (void)plat::VersQString("mod\xC3\xA8le");
#elif CAS == 7
    plat::AjouteBoutonsOkAnnuler(d, l, "btnOK", "Cr\xC3\xA9er");
#elif CAS == 8
    plat::Messages().Information("Export", "Fusion des donn\xC3\xA9es"_utf8);
#endif
}
