#pragma once
// One row per language: a label with the language code (50 pixels) and an edit of 500 pixels
// named after the code. Texts go in and out as UTF-8.
#include <QWidget>

#include <string>
#include <vector>

class QLineEdit;

class TLignesLangues : public QWidget {
    Q_OBJECT
public:
    explicit TLignesLangues(const std::vector<std::string>& codes, QWidget* parent = nullptr);

    void FixeTextes(const std::vector<std::string>& textesUtf8);
    std::vector<std::string> Textes() const;
    const std::vector<std::string>& Codes() const { return codes_; }
    QLineEdit* Edit(size_t i) const { return i < edits_.size() ? edits_[i] : nullptr; }

private:
    std::vector<std::string> codes_;
    std::vector<QLineEdit*> edits_;
};
