#include "tumbler_plugin/varnelo_thumbnailer.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <glib/gstdio.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tumbler_plugin/exec_line.h"

G_DEFINE_DYNAMIC_TYPE(VarneloThumbnailer, varnelo_thumbnailer, TUMBLER_TYPE_ABSTRACT_THUMBNAILER)

namespace {

enum { kExecProperty = 1 };

template <class T>
using Owned = std::unique_ptr<T, void (*)(gpointer)>;
Owned<gchar> ownedString(gchar* text) { return {text, g_free}; }
Owned<GObject> ownedObject(gpointer object) { return {static_cast<GObject*>(object), g_object_unref}; }

// The PNG file at PATH saved as THUMBNAIL, by its pixels: tumbler's cache takes no file.
bool saveInto(TumblerThumbnail* thumbnail, const gchar* path, gdouble mtime,
              GCancellable* cancellable, GError** error) {
  GdkPixbuf* pixbuf = gdk_pixbuf_new_from_file(path, error);
  if (!pixbuf) return false;
  const Owned<GObject> owned = ownedObject(pixbuf);
  TumblerImageData data{TUMBLER_COLORSPACE_RGB,        gdk_pixbuf_get_pixels(pixbuf),
                        gdk_pixbuf_get_has_alpha(pixbuf), gdk_pixbuf_get_bits_per_sample(pixbuf),
                        gdk_pixbuf_get_width(pixbuf),    gdk_pixbuf_get_height(pixbuf),
                        gdk_pixbuf_get_rowstride(pixbuf)};
  return tumbler_thumbnail_save_image_data(thumbnail, &data, mtime, cancellable, error);
}

// The thumbnail the command of EXEC writes for URI at SIDE pixels, saved into THUMBNAIL; false
// with ERROR set when there is none.
bool makeThumbnail(const gchar* exec, const gchar* uri, int side, TumblerThumbnail* thumbnail,
                   gdouble mtime, GCancellable* cancellable, GError** error) {
  gchar* name = nullptr;
  const gint descriptor = g_file_open_tmp("varnelo-thumbnail-XXXXXX.png", &name, error);
  if (descriptor < 0) return false;
  g_close(descriptor, nullptr);
  const Owned<gchar> output = ownedString(name);
  std::vector<std::string> words;
  bool made = varnelo_plugin::execWords(exec, {std::to_string(side), uri, output.get()}, words);
  std::vector<gchar*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  gint status = 0;
  made = made && g_spawn_sync(nullptr, argv.data(), nullptr, G_SPAWN_STDOUT_TO_DEV_NULL, nullptr,
                              nullptr, nullptr, nullptr, &status, error) &&
         g_spawn_check_wait_status(status, error);
  if (made) made = saveInto(thumbnail, output.get(), mtime, cancellable, error);
  g_unlink(output.get());
  if (!made && error && !*error) {
    g_set_error(error, TUMBLER_ERROR, TUMBLER_ERROR_INVALID_FORMAT, "%s cannot be run", exec);
  }
  return made;
}

// Whether the thumbnailers' signals name the file by its file info (tumbler 4.19 and later), not
// by its URI (4.18): read from the signal itself, as the headers still give the URI.
bool signalsTakeFileInfo(gpointer thumbnailer) {
  GSignalQuery query;
  g_signal_query(g_signal_lookup("ready", G_OBJECT_TYPE(thumbnailer)), &query);
  return query.n_params >= 1 &&
         G_TYPE_IS_OBJECT(query.param_types[0] & ~G_SIGNAL_TYPE_STATIC_SCOPE);
}

// Tells tumbler that the thumbnail of INFO is made, or, with ERROR, why not.
void report(VarneloThumbnailer* self, TumblerFileInfo* info, const GError* error) {
  const gpointer file = signalsTakeFileInfo(self)
                            ? static_cast<gpointer>(info)
                            : const_cast<gchar*>(tumbler_file_info_get_uri(info));
  if (error) {
    g_signal_emit_by_name(self, "error", file, error->domain, error->code, error->message);
  } else {
    g_signal_emit_by_name(self, "ready", file);
  }
}

void create(TumblerAbstractThumbnailer* abstract, GCancellable* cancellable, TumblerFileInfo* info) {
  // A thumbnailer ranked above this one has made the thumbnail already.
  if (g_cancellable_is_cancelled(cancellable)) return;
  auto* self = reinterpret_cast<VarneloThumbnailer*>(abstract);
  const gchar* uri = tumbler_file_info_get_uri(info);
  const Owned<GObject> thumbnail = ownedObject(tumbler_file_info_get_thumbnail(info));
  const Owned<GObject> flavor =
      ownedObject(tumbler_thumbnail_get_flavor(TUMBLER_THUMBNAIL(thumbnail.get())));
  gint width = 0, height = 0;
  tumbler_thumbnail_flavor_get_size(TUMBLER_THUMBNAIL_FLAVOR(flavor.get()), &width, &height);
  GError* error = nullptr;
  makeThumbnail(self->exec, uri, MAX(width, height), TUMBLER_THUMBNAIL(thumbnail.get()),
                tumbler_file_info_get_mtime(info), cancellable, &error);
  report(self, info, error);
  if (error) g_error_free(error);
}

void setProperty(GObject* object, guint id, const GValue* value, GParamSpec* spec) {
  auto* self = reinterpret_cast<VarneloThumbnailer*>(object);
  if (id != kExecProperty) {
    G_OBJECT_WARN_INVALID_PROPERTY_ID(object, id, spec);
    return;
  }
  g_free(self->exec);
  self->exec = g_value_dup_string(value);
}

void getProperty(GObject* object, guint id, GValue* value, GParamSpec* spec) {
  auto* self = reinterpret_cast<VarneloThumbnailer*>(object);
  if (id != kExecProperty) {
    G_OBJECT_WARN_INVALID_PROPERTY_ID(object, id, spec);
    return;
  }
  g_value_set_string(value, self->exec);
}

void finalize(GObject* object) {
  g_free(reinterpret_cast<VarneloThumbnailer*>(object)->exec);
  G_OBJECT_CLASS(varnelo_thumbnailer_parent_class)->finalize(object);
}

}  // namespace

static void varnelo_thumbnailer_class_init(VarneloThumbnailerClass* klass) {
  GObjectClass* objects = G_OBJECT_CLASS(klass);
  objects->set_property = setProperty;
  objects->get_property = getProperty;
  objects->finalize = finalize;
  // Tumbler sets up the thumbnailers that run a command, as those of thumbnailer entries,
  // by their own plugin's rules: here, this one's priority.
  g_object_class_install_property(
      objects, kExecProperty,
      g_param_spec_string("exec", "exec", "exec", nullptr,
                          static_cast<GParamFlags>(G_PARAM_CONSTRUCT_ONLY | G_PARAM_READWRITE)));
  reinterpret_cast<TumblerAbstractThumbnailerClass*>(klass)->create = create;
}

static void varnelo_thumbnailer_class_finalize(VarneloThumbnailerClass*) {}

static void varnelo_thumbnailer_init(VarneloThumbnailer* self) { self->exec = nullptr; }

void varnelo_thumbnailer_register(TumblerProviderPlugin* plugin) {
  varnelo_thumbnailer_register_type(G_TYPE_MODULE(plugin));
}
