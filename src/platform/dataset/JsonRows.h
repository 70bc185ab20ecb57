#pragma once

#include <QString>

namespace novaprox {

class DataSet;

/// Replaces the rows of a memory table with the objects of a JSON array, one row each, in order: the value under
/// each key goes to the field of that name, and a key that has no field gets a text field of its own. A string is
/// taken as it is, null as null, and any other value as its JSON text. Raises DataSetError, and changes nothing, for
/// a text that is no array of objects or a value that its field cannot hold. Leaves the dataset open on its first row.
void loadJsonRows(DataSet& dataSet, const QString& json);

}  // namespace novaprox
