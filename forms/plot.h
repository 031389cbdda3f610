#pragma once
// A chart control of the forms model: point series and line series in data coordinates, axis
// titles, and the visible rectangle with zoom, pan and reset. Draws nothing itself: headless it
// only keeps its series (tests read them), on screen a backend view draws and exports them.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "forms/control.h"

namespace forms {

class App;

struct PlotSeries {
    // Area: each piece is a closed polygon (its last point joined back to its first), shaded in
    // a light tint of the colour and outlined in it; a rule's panels, the area under a curve.
    enum class Style { Points, Line, Area };
    std::string name;
    Style style = Style::Line;
    ColorRef color = 0x00FF0000; // blue, as &H00BBGGRR
    // A point with a NaN coordinate breaks a line: the pieces either side are not joined.
    std::vector<double> xs, ys;
};

// The visible part of the plane, in data units.
struct PlotView {
    double xMin = 0, xMax = 1, yMin = 0, yMax = 1;
    bool operator==(const PlotView&) const = default;
};

enum class ImageFormat { Png, Svg };

// What an on-screen view of a plot offers beyond drawing: the picture as the bytes of an image
// file. The view registers itself with setExporter while it exists.
class PlotExporter {
  public:
    virtual ~PlotExporter() = default;
    // False when the picture cannot be made.
    virtual bool renderImage(ImageFormat format, std::string& bytes) = 0;
};

class Plot : public Control {
  public:
    Plot(Form& f, std::string name, int index = -1);
    // Drops the view while the Plot part still exists: the view speaks to it as a Plot.
    ~Plot() override;

    const std::vector<PlotSeries>& series() const { return series_; }
    // Adds a series and returns its index; the view follows the data until the user zooms.
    int addSeries(PlotSeries s);
    void clearSeries();

    const std::string& title() const { return title_; }
    const std::string& xTitle() const { return xTitle_; }
    const std::string& yTitle() const { return yTitle_; }
    void setTitle(const std::string& t);
    void setAxisTitles(const std::string& x, const std::string& y);
    // A legend naming the series; a plot whose title already says what it shows can drop it
    // and give the room to the drawing.
    bool legendVisible() const { return legendVisible_; }
    void setLegendVisible(bool v);

    // The rectangle that holds every finite point, widened by 5% on each side (a flat or empty
    // set of points gets a unit-sized rectangle about it).
    PlotView dataBounds() const;
    const PlotView& view() const { return view_; }
    // Whether the view still follows the data (no zoom or pan since the last reset).
    bool autoView() const { return autoView_; }
    void setView(const PlotView& v);
    // Reset returns to the home view when one is set (a program that knows better than the
    // data's extremes, such as a plot with poles), else to dataBounds().
    void setHomeView(const PlotView& v);
    void resetView();
    // factor > 1 zooms in about the data point (cx, cy), which stays where it is on screen.
    void zoom(double factor, double cx, double cy);
    void zoom(double factor); // about the centre of the view
    // Moves the view by a fraction of its width and height (0.1 is a tenth to the right / up).
    void pan(double fx, double fy);
    // Keys: + and = zoom in, - zooms out, 0 resets, and h j k l or a w s d pan.
    // Returns whether the key was one of these.
    bool handleKey(int key);

    // Writes the picture whole through a temporary sibling, so a failed write leaves an earlier
    // file as it was; false when no view can draw it (headless) or the file cannot be written,
    // with the reason in `why` (empty when there is no view).
    bool exportImage(const std::string& path, ImageFormat format, std::string* why = nullptr) const;
    // The picture as the bytes of an image file, drawn by the view; false headless.
    bool renderImage(ImageFormat format, std::string& bytes) const;
    void setExporter(PlotExporter* e) { exporter_ = e; }

  private:
    void viewChanged();

    std::vector<PlotSeries> series_;
    std::string title_, xTitle_, yTitle_;
    bool legendVisible_ = true;
    PlotView view_;
    bool autoView_ = true;
    bool hasHome_ = false;
    PlotView home_;
    PlotExporter* exporter_ = nullptr;
};

// The Export buttons of a plot window: asks for a file through the App's file dialog (starting
// in the user's Pictures folder, offering `baseName` with the format's ending), writes the
// picture and says where it went, by its full path, or that it could not be written.
void exportPlotDialog(App& app, const Plot& plot, ImageFormat format, const std::string& baseName);

// A tick mark of an axis: where it stands, in data units, and the text written by it.
struct AxisTick {
    double value;
    std::string label;
};

// Ticks at round steps (1, 2 or 5 times a power of ten) inside [lo, hi], about `target` of
// them; the labels carry just the digits that tell neighbours apart. A range too narrow for
// its magnitude to step through gets its two ends, each in the fewest digits that read back.
std::vector<AxisTick> axisTicks(double lo, double hi, int target);

// A series' points split where a coordinate is not finite: the pieces a line joins.
std::vector<std::vector<std::pair<double, double>>> lineSegments(const PlotSeries& s);

// Where a series lands in a drawing area of width by height pixels showing `view` (pixel x to
// the right, pixel y downwards, both from the area's top-left corner). Drawing costs follow the
// area, not the number of points, so a million points draw as fast as a thousand.
struct PixelPoint {
    double x, y;
};
// The pieces of a line series in pixels, reduced per pixel column to the first, lowest, highest
// and last point of each run of points in the column, which draws the same picture as every
// point joined (a line's ink in one column spans exactly its extremes there). Points far outside
// the area collapse likewise; pixel coordinates are kept within a wide band about the area.
std::vector<std::vector<PixelPoint>> linePixels(const PlotSeries& s, const PlotView& view,
                                                int width, int height);
// The pixels that hold at least one point of a point series, each once, inside the area widened
// by `margin` pixels (a marker centred just outside still shows its edge).
std::vector<std::pair<int, int>> pointPixels(const PlotSeries& s, const PlotView& view, int width,
                                             int height, int margin);

} // namespace forms
