.pragma library

// Row searches on the native list models. A view makes delegates only for the rows in sight, so a row chosen from
// outside is found through the model, not through the view's items.

// The first row whose value for the role equals the value, or -1.
function rowWithValue(model, role, value) {
    if (!model)
        return -1
    for (var row = 0; row < model.rowCount(); ++row) {
        if (model.data(model.index(row, 0), role) === value)
            return row
    }
    return -1
}
