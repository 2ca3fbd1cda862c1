#pragma once

#include "host/solid/interfaces/VYRITechResults.h"
#include "orvane/axislines/features/VYRDrwCenterLine.h"

// A center line with an open arc at the thread radius. That radius comes from a technological result behind the first
// reference, from a threadable list as the second one, or else from the radius of the circle.
class VYRDrwThread final : public VYRDrwCenterLine, public VYRIDrwThread {
 public:
  // Unlike a center line, it also builds while another line does.
  HRESULT Build() override;
  HRESULT SetLineType(int lineType) override;
  void SetReferenceFromFace(const VYRDrwFaceReference& face, const std::optional<VYRMathPoint2D>& center,
                            std::optional<double> radius, const VYRBaseUnknown_var& support) override {
    SetThreadFromFace(face, center, radius, support, std::nullopt);
  }

  void SetThreadTypeAndQuadrant(int quadrant, ThreadType type) override;
  HRESULT ComputeThreadArc(VYRMathCircleArc2D* arc, int* quadrant, ThreadType* type, int* lineType) override;
  HRESULT AppendThreadArc(std::vector<VYRMathCircleArc2D>& arcs, int& quadrant, ThreadType& type) override;
  HRESULT GetGenExternalLink(VYRBaseUnknown_var& link) override;
  HRESULT IsPointingTo(const VYRBaseUnknown_var& object, bool& pointing) override;
  HRESULT SetThreadGeometry(const VYRBaseUnknown_var& reference, double threadRadius, double circleRadius,
                            const VYRMathPoint2D& center) override;

  // VYRDrwThreadSupport.cpp
  HRESULT GetThreadSupport(VYRBaseUnknown_var& support) override;
  void SetThreadFromFace(const VYRDrwFaceReference& face, const std::optional<VYRMathPoint2D>& center,
                         std::optional<double> circleRadius, const VYRBaseUnknown_var& support,
                         std::optional<double> threadRadius) override;
  // Both can succeed with a thread that is not computed, and neither sends an event.
  HRESULT BuildFromTechResult(const VYRBaseUnknown_var& technologicalResult) override;
  HRESULT BuildFromFaces(VYRListPtrVYRFace& faces, VYRRawColldouble& diameters);

 private:
  ThreadType GetThreadType();
  double GetDefaultThreadRadius(double circleRadius);
  std::optional<VYRMathCircleArc2D> FindThreadArc(ThreadType* type);

  // VYRDrwThreadSupport.cpp
  // None when the thread has lost what it stands for; less than the tolerance when nothing prescribes a radius.
  std::optional<double> FindPrescribedRadius(const VYRListValVYRISpecObject_var& references, double storedRadius);
  std::optional<double> ReadThreadableList(const VYRISpecObject_var& circle, const VYRISpecObject_var& support);
  std::optional<double> ComputeThreadRadius(const CenterGeometry& geometry);
  HRESULT CheckThreadFaces(const VYRISpecObject_var& reference, VYRListPtrVYRFace& faces, VYRRawColldouble& diameters);

  // Counts only for the build that keeps the supplied geometry.
  std::optional<double> suppliedThreadRadius_;
};

// Takes out the faces of which the view shows nothing, each with its diameter.
void RemoveUnseenFaces(VYRListPtrVYRFace& faces, VYRRawColldouble& diameters, const VYRIHlrView_var& hlrView,
                       const VYRIProduct_var& product);
