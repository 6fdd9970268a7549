#pragma once
// "Triggers": the MySQL triggers of one table; OK replaces the table's triggers.
#include <memory>
#include <vector>

#include "database/qt/ListeRoutines.h"

class QComboBox;
class TTableBDD;
class TTriggerBDD;
using TListeTables = std::vector<std::unique_ptr<TTableBDD>>;

class TFenTriggers : public TFenListeRoutines {
    Q_OBJECT
public:
    // `tables`: the description's tables, for the name check (this table's entry is skipped).
    TFenTriggers(QWidget* proprietaire, const TListeTables& tables, TTableBDD* table);
    ~TFenTriggers() override;

protected:
    int Nombre() const override;
    std::string Nom(int i) const override;
    void FixeNom(int i, const std::string& nom) override;
    bool CleExterne(const std::string& cle) const override;
    void AfficheDetail(int i) override;
    void MemoriseDetail(int i) override;
    std::string Corps(int i) const override;
    void FixeCorps(int i, const std::string& corps) override;
    int Ajoute(const std::string& nom) override;
    void Retire(int i) override;
    void VideDetail() override;
    void Remplace() override;
    std::string_view MessageDoublon() const override;

private:
    const TListeTables& tables_;
    TTableBDD* table_;
    std::vector<std::unique_ptr<TTriggerBDD>> triggers_;

    // The controls, each named after its field.
    QTreeWidget* lstTriggers;
    QComboBox* cboEvent;
    QComboBox* cboActionTime;
    QLineEdit* edtNomTable;
    QsciScintilla* memoTrigger;
};

extern TFenTriggers* FenTriggers;
