#include "database/qt/DialoguesBDD.h"

#include "database/qt/DlgFiltreBDD.h"
#include "database/qt/FChoixTables.h"
#include "platform/Services.h"

bool TDialoguesBDD::EditeFiltre(QWidget* proprietaire, std::string& filtre, const std::string& tables,
                                const TListeTabStrings* /*variables*/, const TListeStrings* /*zonesAscii*/)
{
    TDlgFiltreBDD dialogue(proprietaire, &filtre, tables);
    return dialogue.exec() == plat::TDialogueBase::ResultatOk;
}

bool TDialoguesBDD::ChoisitTables(QWidget* proprietaire, std::string& tables, std::string& jointure)
{
    TFenChoixTables fenetre(proprietaire, &tables, &jointure, false);
    return fenetre.exec() == plat::TDialogueBase::ResultatOk;
}

void InstalleDialoguesBDD()
{
    static TDialoguesBDD dialogues;
    plat::InstalleService<ServiceDialoguesBDD>(&dialogues);
}
