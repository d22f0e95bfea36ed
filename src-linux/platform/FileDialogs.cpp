#include "util/Platform.h"

#include <sys/stat.h>

#include <list>
#include <string>

#include <glib.h>
#include <gtk/gtk.h>

#include "platform/Gtk.h"

namespace {

std::string Lower(std::string text)
{
    for (char& c : text) {
        c = static_cast<char>(g_ascii_tolower(c));
    }
    return text;
}

std::string Upper(std::string text)
{
    for (char& c : text) {
        c = static_cast<char>(g_ascii_toupper(c));
    }
    return text;
}

// The extensions of a "png|jpg" list, without empty pieces.
std::list<std::string> Extensions(const SString& types)
{
    std::list<SString> pieces;
    types.Split(pieces, '|');
    std::list<std::string> extensions;
    for (const SString& piece : pieces) {
        if (!piece.IsEmpty()) {
            extensions.emplace_back(piece.GetText());
        }
    }
    return extensions;
}

bool EndsWith(const std::string& text, const std::string& ending)
{
    return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

bool HasExtension(const std::string& path, const std::list<std::string>& extensions)
{
    std::string lower = Lower(path);
    for (const std::string& extension : extensions) {
        if (EndsWith(lower, "." + Lower(extension))) {
            return true;
        }
    }
    return false;
}

void AddFilter(GtkWidget* dialog, const std::list<std::string>& extensions)
{
    GtkFileFilter* filter = gtk_file_filter_new();
    std::string name;
    for (const std::string& extension : extensions) {
        // GTK matches case-sensitively; the common spellings are offered.
        gtk_file_filter_add_pattern(filter, ("*." + Lower(extension)).c_str());
        gtk_file_filter_add_pattern(filter, ("*." + Upper(extension)).c_str());
        name += (name.empty() ? "*." : ", *.") + Lower(extension);
    }
    gtk_file_filter_set_name(filter, name.c_str());
    gtk_file_chooser_add_filter(GTK_FILE_CHOOSER(dialog), filter);
}

// The chosen file, or empty when the player cancelled.
std::string RunChooser(GtkWidget* dialog)
{
    if (RunGtkDialog(dialog) != GTK_RESPONSE_ACCEPT) {
        return std::string();
    }
    gchar* name = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog));
    std::string path = name != nullptr ? name : "";
    g_free(name);
    return path;
}

bool Exists(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

bool ConfirmReplace(GtkWidget* parent, const std::string& path)
{
    std::string base = path.substr(path.rfind('/') + 1);
    GtkWidget* question = gtk_message_dialog_new(GTK_WINDOW(parent), GTK_DIALOG_MODAL, GTK_MESSAGE_QUESTION,
                                                 GTK_BUTTONS_NONE, "A file named \"%s\" already exists. "
                                                 "Do you want to replace it?", base.c_str());
    gtk_dialog_add_buttons(GTK_DIALOG(question), "_Cancel", GTK_RESPONSE_CANCEL, "_Replace", GTK_RESPONSE_ACCEPT,
                           nullptr);
    gtk_window_set_title(GTK_WINDOW(question), "Replace File");
    gtk_dialog_set_default_response(GTK_DIALOG(question), GTK_RESPONSE_CANCEL);
    bool replace = gtk_dialog_run(GTK_DIALOG(question)) == GTK_RESPONSE_ACCEPT;
    gtk_widget_destroy(question);
    return replace;
}

}  // namespace

void ShowFileOpenDialog(SString message, SString types, FileDialogCallback callback, void* context)
{
    if (!StartGtk()) {
        callback(context, false, SString::blank);
        return;
    }
    GtkWidget* dialog = gtk_file_chooser_dialog_new(message.GetText(), nullptr, GTK_FILE_CHOOSER_ACTION_OPEN,
                                                    "_Cancel", GTK_RESPONSE_CANCEL, "_Open", GTK_RESPONSE_ACCEPT,
                                                    nullptr);
    gtk_file_chooser_set_local_only(GTK_FILE_CHOOSER(dialog), TRUE);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
    bool anyFile = types == "*";
    std::list<std::string> extensions = Extensions(types);
    if (!anyFile) {
        AddFilter(dialog, extensions);
    }
    std::string path;
    for (;;) {
        path = RunChooser(dialog);
        // A name typed past the filter must still bear an allowed extension.
        if (path.empty() || anyFile || HasExtension(path, extensions)) {
            break;
        }
    }
    FinishGtkDialog(dialog);
    callback(context, !path.empty(), SString(path.c_str()));
}

void ShowFileSaveDialog(SString message, SString type, FileDialogCallback callback, void* context)
{
    if (!StartGtk()) {
        callback(context, false, SString::blank);
        return;
    }
    GtkWidget* dialog = gtk_file_chooser_dialog_new(message.GetText(), nullptr, GTK_FILE_CHOOSER_ACTION_SAVE,
                                                    "_Cancel", GTK_RESPONSE_CANCEL, "_Save", GTK_RESPONSE_ACCEPT,
                                                    nullptr);
    gtk_file_chooser_set_local_only(GTK_FILE_CHOOSER(dialog), TRUE);
    gtk_file_chooser_set_do_overwrite_confirmation(GTK_FILE_CHOOSER(dialog), TRUE);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
    std::string extension = type.GetText();
    AddFilter(dialog, {extension});
    gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(dialog), ("Untitled." + extension).c_str());
    std::string path;
    for (;;) {
        path = RunChooser(dialog);
        if (path.empty() || HasExtension(path, {extension})) {
            break;
        }
        // The panel confirmed the name as typed; the name with the
        // extension added may be another file that must not be lost unasked.
        path += "." + extension;
        if (!Exists(path) || ConfirmReplace(dialog, path)) {
            break;
        }
    }
    FinishGtkDialog(dialog);
    callback(context, !path.empty(), SString(path.c_str()));
}

SString GetPasteString()
{
    if (!StartGtk()) {
        return SString::blank;
    }
    gchar* text = gtk_clipboard_wait_for_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD));
    SString result = text != nullptr ? SString(text) : SString::blank;
    g_free(text);
    return result;
}
