#pragma once
// List views whose columns show their headings and cells whole.
class QTreeView;

namespace plat {

// From now on, every column of `vue` is at least as wide as its heading and its widest cell,
// whatever rows come, change or go; the column `extensible` (the last one when -1) also takes the
// room the others leave. A column keeps a greater width it was given (by the dialog or the user).
// Applied once the view has its model.
void ColonnesEntieres(QTreeView* vue, int extensible = -1);

} // namespace plat
